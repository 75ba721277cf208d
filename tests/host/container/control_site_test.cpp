#include "host/container/control_site.h"

#include <gtest/gtest.h>

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_host_window.h"

namespace orvo::host {
namespace {

// Each interface of the site is one view of the same object: the unknown and the client site
// share a pointer, the window and the in-place site another, and every answer counts a reference.
TEST(CControlSite, AnswersEachOfItsInterfacesAndNoOther) {
  platform::ui::CHeadlessBackend backend;
  CControlSite site(backend.CreateHostWindow(), platform::ui::Rect::FromXYWH(0, 0, 100, 50));
  const std::pair<const IID*, void*> kCases[] = {
      {&IUnknown::Iid, static_cast<IOleClientSite*>(&site)},
      {&IOleClientSite::Iid, static_cast<IOleClientSite*>(&site)},
      {&IOleWindow::Iid, static_cast<IOleInPlaceSite*>(&site)},
      {&IOleInPlaceSite::Iid, static_cast<IOleInPlaceSite*>(&site)},
      {&IDispatch::Iid, static_cast<IDispatch*>(&site)},
  };
  ULONG references = site.References();
  for (const auto& [iid, expected] : kCases) {
    void* found = nullptr;
    EXPECT_EQ(site.QueryInterface(*iid, &found), S_OK);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(site.References(), ++references);
  }
  void* found = &site;
  EXPECT_EQ(site.QueryInterface(IOleObject::Iid, &found), E_NOINTERFACE);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(site.QueryInterface(IUnknown::Iid, nullptr), E_POINTER);
  EXPECT_EQ(site.References(), references);
}

}  // namespace
}  // namespace orvo::host
