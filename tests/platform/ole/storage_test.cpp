/*
 * Checks the in-memory storage, which keeps streams under their names. The tests go through the
 * fixture's Create and Open, which compare the result code with the expected one and return an
 * owning pointer, null after a refusal. The storage hands out the stored stream object itself, so
 * holders of the same stream share its content and its position.
 */
#include "platform/ole/storage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"

namespace platform::ole {
namespace {

class MemoryStorageTest : public testing::Test {
 protected:
  ComPtr<IStream> Create(std::u16string_view name, std::uint32_t mode, HRESULT expected = S_OK) {
    ComPtr<IStream> stream;
    // A wrong result code is recorded without ending the test, so callers check the pointer before
    // they use it.
    EXPECT_EQ(storage->CreateStream(name, mode, stream.ReleaseAndGetAddressOf()), expected);
    return stream;
  }
  ComPtr<IStream> Open(std::u16string_view name, HRESULT expected = S_OK) {
    ComPtr<IStream> stream;
    EXPECT_EQ(storage->OpenStream(name, STGM_READ | STGM_SHARE_EXCLUSIVE, stream.ReleaseAndGetAddressOf()), expected);
    return stream;
  }

  // The test framework builds a new fixture for each test, so each one starts with an empty
  // storage.
  ComPtr<CMemoryStorage> storage = ComPtr<CMemoryStorage>::Adopt(CMemoryStorage::Create());
};

TEST_F(MemoryStorageTest, AnOpenedStreamIsTheStoredStreamFromItsStart) {
  const ComPtr<IStream> created = Create(u"Contents", STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE);
  ASSERT_TRUE(created);
  const std::uint8_t bytes[] = {5, 6, 7};
  ASSERT_EQ(created->Write(bytes, 3, nullptr), S_OK);

  const ComPtr<IStream> opened = Open(u"Contents");
  ASSERT_TRUE(opened);
  // Both pointers share one position, which the write left at 3. The read below finds the bytes
  // only because opening moved it back to 0; opening therefore also moves it for the earlier
  // holder.
  EXPECT_EQ(opened.Get(), created.Get());
  std::uint8_t read[3] = {};
  std::uint32_t count = 0;
  ASSERT_EQ(opened->Read(read, 3, &count), S_OK);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(std::vector<std::uint8_t>(read, read + 3), (std::vector<std::uint8_t>{5, 6, 7}));
}

TEST_F(MemoryStorageTest, WithoutCreateAnExistingStreamIsRefusedAndWithItReplacedByAnEmptyOne) {
  // The create flag is not needed while the name is still free.
  const ComPtr<IStream> first = Create(u"Contents", STGM_WRITE);
  const std::uint8_t byte = 1;
  ASSERT_EQ(first->Write(&byte, 1, nullptr), S_OK);

  EXPECT_FALSE(Create(u"Contents", STGM_WRITE, STG_E_FILEALREADYEXISTS));
  const ComPtr<IStream> second = Create(u"Contents", STGM_CREATE | STGM_WRITE);
  ASSERT_TRUE(second);
  // The old stream is replaced, not emptied. Because first still holds it, its address cannot be
  // reused, and the comparison is meaningful.
  EXPECT_NE(second.Get(), first.Get());
  std::uint64_t size = 99;
  ASSERT_EQ(Open(u"Contents")->Stat(&size), S_OK);
  EXPECT_EQ(size, 0u);
}

TEST_F(MemoryStorageTest, NamesItsStreamsAndDestroysThemByName) {
  // The returned pointers are dropped at once; the streams live on through the storage's own
  // references. The names come back sorted, not in order of creation.
  Create(u"b", STGM_CREATE);
  Create(u"a", STGM_CREATE);
  EXPECT_EQ(storage->StreamNames(), (std::vector<std::u16string>{u"a", u"b"}));
  EXPECT_EQ(storage->DestroyElement(u"a"), S_OK);
  EXPECT_EQ(storage->DestroyElement(u"a"), STG_E_FILENOTFOUND);
  EXPECT_EQ(storage->StreamNames(), (std::vector<std::u16string>{u"b"}));
  EXPECT_FALSE(Open(u"a", STG_E_FILENOTFOUND));
  EXPECT_EQ(storage->Commit(0), S_OK);
}

TEST_F(MemoryStorageTest, RefusesANullOutPointerAndAnEmptyName) {
  EXPECT_EQ(storage->CreateStream(u"x", STGM_CREATE, nullptr), E_POINTER);
  EXPECT_EQ(storage->OpenStream(u"x", STGM_READ, nullptr), E_POINTER);
  EXPECT_FALSE(Create(u"", STGM_CREATE, STG_E_INVALIDFUNCTION));
  // None of the refused calls may leave an entry behind, not even the one with a valid name and no
  // out pointer.
  EXPECT_TRUE(storage->StreamNames().empty());
}

}  // namespace
}  // namespace platform::ole
