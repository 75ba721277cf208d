#pragma once
#include <filesystem>
#include <memory>

#include "host/archive/archive.h"

namespace orvo::archive {

// The archive in one SQLite file, written ahead in its log so that readers never wait for an add.
platform::CExpected<std::unique_ptr<CArchive>> OpenSqliteArchive(const std::filesystem::path& file,
                                                                 ArchiveCreation creation);

}  // namespace orvo::archive
