/*
 * Checks the in-memory stream: one byte buffer with one position that Read, Write and Seek share.
 * Most tests start from a few known bytes and then compare the reported count or position and,
 * after changes, the whole buffer. Output variables often start at 99 or 42 to tell a value that
 * was written from one left alone.
 */
#include "platform/ole/stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/com/com_ptr.h"

namespace platform::ole {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Adopt takes over the reference that Create returns, so the stream is freed with the pointer.
ComPtr<CMemoryStream> StreamOf(Bytes bytes) { return ComPtr<CMemoryStream>::Adopt(CMemoryStream::Create(bytes)); }

TEST(MemoryStream, ReadsFromTheStartAndFewerBytesAtTheEnd) {
  const ComPtr<CMemoryStream> stream = StreamOf({1, 2, 3, 4, 5});
  std::uint8_t buffer[4] = {};
  std::uint32_t read = 99;
  ASSERT_EQ(stream->Read(buffer, 3, &read), S_OK);
  EXPECT_EQ(read, 3u);
  EXPECT_EQ(Bytes(buffer, buffer + 3), (Bytes{1, 2, 3}));
  // The position is now 3 of 5, so a request for 4 bytes yields 2. A short read still returns
  // S_OK; only the count tells.
  ASSERT_EQ(stream->Read(buffer, 4, &read), S_OK);
  EXPECT_EQ(read, 2u);
  EXPECT_EQ(Bytes(buffer, buffer + 2), (Bytes{4, 5}));
  // At the end, too, the result is S_OK with a count of 0, so a loop that waits for an error code
  // would not stop.
  ASSERT_EQ(stream->Read(buffer, 4, &read), S_OK);
  EXPECT_EQ(read, 0u);
  EXPECT_EQ(stream->Read(buffer, 1, nullptr), S_OK);
}

TEST(MemoryStream, RefusesANullBufferOnlyWhenThereIsSomethingToMove) {
  const ComPtr<CMemoryStream> stream = StreamOf({1});
  std::uint32_t count = 99;
  EXPECT_EQ(stream->Read(nullptr, 1, &count), E_POINTER);
  // The count is set to 0 on a refusal as well, so a caller never sees a stale number.
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(stream->Write(nullptr, 1, &count), E_POINTER);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(stream->Read(nullptr, 0, nullptr), S_OK);
  EXPECT_EQ(stream->Write(nullptr, 0, nullptr), S_OK);
  EXPECT_EQ(stream->Bytes(), (Bytes{1}));
}

TEST(MemoryStream, WritesOverAndPastTheEnd) {
  const ComPtr<CMemoryStream> stream = StreamOf({1, 2, 3});
  // From position 2, the first byte written replaces the 3 and the other two extend the stream
  // from 3 to 5 bytes.
  ASSERT_EQ(stream->Seek(2, STREAM_SEEK_SET, nullptr), S_OK);
  const std::uint8_t more[] = {7, 8, 9};
  std::uint32_t written = 0;
  ASSERT_EQ(stream->Write(more, 3, &written), S_OK);
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(stream->Bytes(), (Bytes{1, 2, 7, 8, 9}));
  std::uint64_t size = 0;
  ASSERT_EQ(stream->Stat(&size), S_OK);
  EXPECT_EQ(size, 5u);
}

TEST(MemoryStream, SeeksFromEachOriginAndRefusesABeforeTheStart) {
  const ComPtr<CMemoryStream> stream = StreamOf({1, 2, 3, 4});
  std::uint64_t position = 99;
  // The end is at 4, so -1 gives 3, and the following -2 from there gives 1.
  ASSERT_EQ(stream->Seek(-1, STREAM_SEEK_END, &position), S_OK);
  EXPECT_EQ(position, 3u);
  ASSERT_EQ(stream->Seek(-2, STREAM_SEEK_CUR, &position), S_OK);
  EXPECT_EQ(position, 1u);
  // A position past the end is allowed.
  ASSERT_EQ(stream->Seek(6, STREAM_SEEK_SET, &position), S_OK);
  EXPECT_EQ(position, 6u);
  std::uint8_t byte = 0;
  std::uint32_t read = 99;
  ASSERT_EQ(stream->Read(&byte, 1, &read), S_OK);
  EXPECT_EQ(read, 0u) << "past the end there is nothing to read";

  position = 42;
  // 6 - 7 would be -1, before the start; the call is refused and the out value keeps its 42.
  EXPECT_EQ(stream->Seek(-7, STREAM_SEEK_CUR, &position), STG_E_INVALIDFUNCTION);
  EXPECT_EQ(position, 42u);
  // The origins are numbered 0 to 2, so 3 is the first invalid one.
  EXPECT_EQ(stream->Seek(0, 3, nullptr), STG_E_INVALIDFUNCTION);
  // A move by zero from the current position is the way to ask for it.
  ASSERT_EQ(stream->Seek(0, STREAM_SEEK_CUR, &position), S_OK);
  EXPECT_EQ(position, 6u) << "a refused seek leaves the position";
}

TEST(MemoryStream, SetSizeCutsOrGrowsWithZeros) {
  const ComPtr<CMemoryStream> stream = StreamOf({1, 2, 3});
  ASSERT_EQ(stream->SetSize(1), S_OK);
  EXPECT_EQ(stream->Bytes(), (Bytes{1}));
  // Growing back to 3 must not bring back the 2 and 3 cut off before; the new bytes are zeros.
  ASSERT_EQ(stream->SetSize(3), S_OK);
  EXPECT_EQ(stream->Bytes(), (Bytes{1, 0, 0}));
  EXPECT_EQ(stream->Stat(nullptr), E_POINTER);
}

TEST(CreateStreamOnHGlobal, MakesAnEmptyStream) {
  EXPECT_EQ(CreateStreamOnHGlobal(nullptr), E_POINTER);
  IStream* raw = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(&raw), S_OK);
  // The raw pointer already carries a reference, which Adopt takes over; adding another would leak
  // the stream.
  const ComPtr<IStream> stream = ComPtr<IStream>::Adopt(raw);
  ASSERT_TRUE(stream);
  std::uint64_t size = 99;
  ASSERT_EQ(stream->Stat(&size), S_OK);
  EXPECT_EQ(size, 0u);
}

}  // namespace
}  // namespace platform::ole
