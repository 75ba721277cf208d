#include "host/archive/archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/archive/archive_entries.h"

namespace orvo::archive {
namespace {

TEST(MaskedDatabaseName, HidesEveryPasswordOfAUrlAndNothingElse) {
  const struct {
    const char* db;
    const char* shown;
  } cases[] = {
      {"postgresql://diag:s3cr3t@archive.plant/diag", "postgresql://diag:***@archive.plant/diag"},
      {"postgres://diag:p@ss@archive.plant:5433/diag", "postgres://diag:***@archive.plant:5433/diag"},
      {"postgresql://:only@host/db", "postgresql://:***@host/db"},
      {"postgresql://diag@host/db?sslmode=require&password=s3cr3t&x=1",
       "postgresql://diag@host/db?sslmode=require&password=***&x=1"},
      {"postgresql:///db?password=s3cr3t", "postgresql:///db?password=***"},
      {"postgresql:///db?host=/run/pg&user=orvo", "postgresql:///db?host=/run/pg&user=orvo"},
      {"/var/lib/orvo/user:name@host.sqlite", "/var/lib/orvo/user:name@host.sqlite"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskedDatabaseName(c.db), c.shown) << c.db;
}

// The path of a new SQLite file in a folder of the test's own.
std::filesystem::path FreshFile(const char* name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("orvo-archive-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / name;
  std::filesystem::remove(file);
  return file;
}

events::EventRow Entry(std::u16string time, std::u16string text) {
  events::EventRow row;
  row.number = 1;
  row.hostDate = u"07.03.09";
  row.hostTime = time;
  row.date = u"07.03.09";
  row.time = time;
  row.shortText = text;
  row.event = text;
  row.eventId = u"1A01";
  row.hex = u"1A01FE01C40100000A3B0000";
  row.details = u"line one\r\nline two";
  return row;
}

TEST(SqliteArchive, GivesBackWhatItTookAndRefusesWhatIsNoArchive) {
  ::setenv("TZ", "UTC0", 1);
  const std::filesystem::path file = FreshFile("round_trip.sqlite");
  EXPECT_FALSE(OpenArchive(file.string(), ArchiveCreation::Refused));
  platform::CExpected<std::unique_ptr<CArchive>> archive = OpenArchive(file.string(), ArchiveCreation::Allowed);
  ASSERT_TRUE(archive) << archive.Error();
  // Quotes and a statement's words are texts like any other.
  Reading reading{"it's.json", {"Press '4'); DROP TABLE entries; --",
                                {Entry(u"10:00:00.000 ", u"Pump \"A\" 'started'"), Entry(u"09:00:00.000 ", u"Pump stopped")},
                                events::DateTextForm::DayFirst24Hour}};
  const platform::CExpected<AddCounts> counts = (*archive)->Add(reading);
  ASSERT_TRUE(counts) << counts.Error();
  EXPECT_EQ(counts->added, 2u);
  const auto parts = (*archive)->Rows({"Press '4'); DROP TABLE entries; --"});
  ASSERT_TRUE(parts) << parts.Error();
  ASSERT_EQ(parts->size(), 1u);
  const std::vector<events::EventRow>& rows = parts->front().rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].shortText, u"Pump stopped");
  EXPECT_EQ(rows[1].shortText, u"Pump \"A\" 'started'");
  EXPECT_EQ(rows[1].details, u"line one\r\nline two");
  EXPECT_EQ(rows[1].source, "Press '4'); DROP TABLE entries; --");
  EXPECT_EQ(parts->front().form, events::DateTextForm::DayFirst24Hour);
  EXPECT_TRUE(rows[1].state);
  // A file that is some other database is refused, not taken over.
  const std::filesystem::path other = FreshFile("other.sqlite");
  ASSERT_EQ(std::system(("sqlite3 '" + other.string() + "' 'CREATE TABLE t (x)'").c_str()), 0);
  const auto refused = OpenArchive(other.string(), ArchiveCreation::Refused);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error(), other.string() + ": the file holds no archive");
  const auto notTaken = OpenArchive(other.string(), ArchiveCreation::Allowed);
  ASSERT_FALSE(notTaken);
  EXPECT_EQ(notTaken.Error(), other.string() + ": the file is a database of something else, not an archive");
}

}  // namespace
}  // namespace orvo::archive
