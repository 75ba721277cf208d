#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/control_fixture.h"

namespace orvo::test {

inline constexpr HRESULT kHostFailure = static_cast<HRESULT>(0x80010108u);  // the host went away

// The control fixture with a host that offers event texts in English and German, a personality
// and one entry in either access, and connections to any scripted host.
class ConnectedControlTest : public CControlFixture {
 protected:
  void SetUp() override {
    CControlFixture::SetUp();
    host.replies[u"DiagnosticLanguage"] = {{u"Count", u"Language0", u"Language1"}, {u"2", u"ENGLISH", u"GERMAN"}};
    host.replies[u"Personality"] = {{u"Name", u"Rack", u"Slot"}, {u"Orvo CX-240", u"0", u"2"}};
    host.replies[u"Diagnostic"] = {{u"Count", u"Time_0", u"Date_0", u"EventShort_0", u"EventID_0"},
                                   {u"1", u"14:05:09.123", u"07.03.09", u"Watchdog armed", u"4302"}};
    host.replies[u"Diagnostic_Ex"] = {
        {u"Count", u"Buffer"},
        {u"1", u"14:05:09.123@07.03.09@Watchdog armed@The cycle watchdog is running.@4302@4302FE01C40100000A3B0000@"}};
  }

  using CControlFixture::Connect;
  // ConnectFeature to `to`; the borrowed data-object names must come back as they went.
  Connection Connect(CFakeFeatureHost& to, const std::vector<std::u16string>& names,
                     const std::vector<std::vector<std::u16string>>& attributeNames = {}) {
    platform::Variant objectNames = StringArray(names);
    platform::Variant lists = StringArrayList(attributeNames);
    Connection outcome;
    outcome.result = control->ConnectFeature(platform::BStr(u"Diagnostics"), &to, &objectNames, &lists,
                                             &outcome.available, &outcome.error);
    EXPECT_EQ(Texts(objectNames), names);
    return outcome;
  }
};

}  // namespace orvo::test
