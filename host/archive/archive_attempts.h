#pragma once
#include <exception>
#include <memory>
#include <string>

#include "host/archive/archive.h"
#include "platform/text/expected.h"

namespace orvo::archive {

// The result of `body`, or the failure it threw: no exception leaves the archive's library.
template <typename T, typename Body>
platform::CExpected<T> Guarded(Body body) {
  try {
    return body();
  } catch (const std::exception& error) {
    return platform::Failure{error.what()};
  }
}

// Runs `body`, and again from the start while it throws an `Error` that `again` says another try
// may mend (a lock, a conflict between two adders), `attempts` times in all.
template <typename Error, typename Again, typename Body>
void Retrying(int attempts, Again again, Body body) {
  for (int attempt = 1;; ++attempt) {
    try {
      body();
      return;
    } catch (const Error& error) {
      if (!again(error) || attempt == attempts) throw;
    }
  }
}

// The archive once its schema is made or checked, or why it cannot be used, naming the DB.
template <typename Archive>
platform::CExpected<std::unique_ptr<CArchive>> WithSchema(std::unique_ptr<Archive> archive, ArchiveCreation creation,
                                                          const std::string& name) {
  try {
    archive->PrepareSchema(creation);
  } catch (const std::exception& error) {
    return platform::Failure{name + ": " + error.what()};
  }
  return std::unique_ptr<CArchive>(std::move(archive));
}

}  // namespace orvo::archive
