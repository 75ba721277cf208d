/*
 * Checks how GetDataObject turns a host's raw reply, a pair of variants for names and values, into
 * an attribute set. Both must be arrays of text; otherwise the error is 1 and the set stays empty.
 * The fake host hands out the raw variants unchecked, so malformed pairs reach the call.
 */
#include "core/host_calls.h"

#include <gtest/gtest.h>

#include "platform/com/safe_array.h"
#include "platform/text/utf.h"
#include "tests/support/fake_feature_host.h"

namespace orvo {
namespace {

using platform::Variant;

// The element is a text, but the array's element type is VT_VARIANT, so this reply differs from a
// good one in its type alone.
Variant ArrayOfVariants() {
  platform::SafeArray* array = nullptr;
  platform::SafeArrayCreateVector(VT_VARIANT, 0, 1, &array);
  platform::SafeArrayPutElement(array, 0, Variant(u"Count"));
  return Variant::FromArray(array);
}

// A reply that is not a pair of text arrays is refused as an error reply, whatever error the
// host reported, and leaves nothing of itself in the set.
TEST(HostCalls, AReplyThatIsNotTwoTextArraysIsAnErrorReply) {
  const struct {
    const char* name;
    Variant names;
    Variant values;
  } cases[] = {
      {"names are a number", Variant(std::int32_t{2}), test::StringArray({u"2"})},
      {"values are one text", test::StringArray({u"Count"}), Variant(u"2")},
      {"names are an array of variants", ArrayOfVariants(), test::StringArray({u"2"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::CFakeFeatureHost host;
    host.rawReplies[u"Diagnostic"] = {c.names, c.values};
    AttributeSet set;
    set.SetRequest(u"Language", u"ENGLISH");
    std::int32_t error = -1;
    GetDataObject(host, u"Diagnostic", set, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(set.names.GetCount(), 0);
    EXPECT_EQ(set.values.GetCount(), 0);
  }
}

// The counterpart to the refusals: the value is found by its name, at the same position in the
// other array.
TEST(HostCalls, TwoTextArraysAreTheReply) {
  test::CFakeFeatureHost host;
  host.rawReplies[u"Diagnostic"] = {test::StringArray({u"Count"}), test::StringArray({u"2"})};
  AttributeSet set;
  std::int32_t error = -1;
  GetDataObject(host, u"Diagnostic", set, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(GetAttributeValue(u"Count", set, MissingAttribute::ReadsEmpty), u"2");
}

}  // namespace
}  // namespace orvo
