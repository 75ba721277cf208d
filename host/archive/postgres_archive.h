#pragma once
#include <memory>
#include <string>

#include "host/archive/archive.h"

namespace orvo::archive {

// The archive in a PostgreSQL database that a plant shares, reached through a connection URL.
platform::CExpected<std::unique_ptr<CArchive>> OpenPostgresArchive(const std::string& url, ArchiveCreation creation);

}  // namespace orvo::archive
