#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/attribute_set.h"
#include "core/control_embedding.h"
#include "core/dual_interface.h"
#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/feature_host.h"
#include "interfaces/help_access.h"
#include "interfaces/help_host.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/com/com_ptr.h"
#include "platform/ui/child_wrappers.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/window.h"
#include "presentation/rules/event_item_record.h"
#include "presentation/rules/event_sort.h"

namespace orvo {

class CLanguageSource;
struct EventDetailLabels;

// The per-event columns of an extended reading, one element per buffer entry.
struct ExtendedTable {
  std::vector<std::u16string> times;
  std::vector<std::u16string> dates;
  std::vector<std::u16string> eventIds;
  std::vector<std::u16string> shortTexts;
  std::vector<std::u16string> longTexts;
  std::vector<std::u16string> hexTexts;
};

// The diagnostic-buffer control: a composite control whose surface is dialog 100. It implements
// its own automation interface and the host's feature and help interfaces, reads the buffer
// through the host's data interface and presents it in the dialog.
//
// Its operations are grouped by concern, each group in the folder of that concern: the object,
// its automation interface and the host protocol in core/, the event list and details in
// presentation/, the dialog, its commands and the export in dialog/, the language in
// localization/.
class COrvoDiagnosticControl final : public CDualInterface<IOrvoDiagnosticControl, COrvoDiagnosticControl>,
                                     public CDualInterface<IFeatureAccess, COrvoDiagnosticControl>,
                                     public CDualInterface<IFeatureCallback, COrvoDiagnosticControl>,
                                     public CDualInterface<IHelpAccess, COrvoDiagnosticControl>,
                                     public IDualDispatchTarget,
                                     public platform::ui::IMessageHandler {
 public:
  // Creates a control, plain or as the inner object of an aggregate (then iid must be
  // IUnknown and the result is the inner object's non-delegating unknown). `created`, when
  // given, receives the object itself, without a reference of its own: the class object uses it
  // to attach the embedding without touching the outer object's count.
  static HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object,
                                COrvoDiagnosticControl** created = nullptr);
  // Controls alive in this process; the module may unload only when there are none.
  static int LiveObjects();

  // IUnknown, delegating to the controlling unknown when aggregated.
  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // IOrvoDiagnosticControl
  HRESULT get_FeatureAccess(IFeatureAccess** ppIFeature) override;
  HRESULT get_LanguageIdentifier(platform::BStr* pVal) override;
  HRESULT put_LanguageIdentifier(const platform::BStr& newVal) override;
  HRESULT get_Resizable(std::int32_t* pVal) override;
  HRESULT put_Resizable(std::int32_t newVal) override;
  HRESULT AccessDiagEx(std::int32_t isDiagEx) override;
  HRESULT UpdateDiagBuff(std::int32_t* pErrorID) override;

  // IFeatureAccess
  HRESULT ConnectFeature(const platform::BStr& featureName, IFeatureHost* host, platform::Variant* dataObjectNames,
                         platform::Variant* attributeNameLists, std::int32_t* available,
                         std::int32_t* error) override;
  HRESULT DisconnectFeature(std::int32_t* error) override;

  // IFeatureCallback
  HRESULT NotifyFeature(std::int32_t notification, const platform::Variant& data) override;
  HRESULT CloseFeature(std::int32_t value) override;

  // IHelpAccess
  HRESULT AttachHelpHost(IHelpHost* help, std::int32_t* error) override;
  HRESULT ReleaseHelpHost(std::int32_t* error) override;
  HRESULT ShowFeatureHelp(std::int32_t* error) override;

  // Type information for late binding, per dual interface.
  HRESULT DispatchTypeInfoCount(const IID& interfaceId, std::uint32_t* count) override;
  HRESULT DispatchTypeInfo(const IID& interfaceId, std::uint32_t index, ITypeInfo** info) override;

  // The embedding: the container-facing interfaces, answered after the control's own.
  void AttachEmbedding(std::unique_ptr<IControlEmbedding> embedding);
  IUnknown* ControllingUnknown() const { return outer; }

  // The dialog window. Creating it makes dialog 100 a child of `parent` through the installed
  // window backend and initialises it once; destroying it lets the final message release the
  // children. Without a backend no window is made.
  platform::ui::IDialog* CreateControlWindow(platform::ui::IWindow* parent);
  void DestroyControlWindow();
  // The dialog while it exists. One that went with its parent window is no window at all: the
  // control then draws its placeholder, and the next activation makes a new one.
  platform::ui::IDialog* ControlWindow() const {
    return dialogWindow && !dialogWindow->IsDestroyed() ? dialogWindow.get() : nullptr;
  }

  // Dialog messages, routed in the order of the dialog's routing table.
  std::optional<platform::ui::LResult> HandleMessage(const platform::ui::Message& message) override;

  // --- core: the object and the host protocol -------------------------------------------------
  void ResetConnectionState(std::u16string_view language);
  void ReportCriticalError();
  // The loss of the host: disconnect and give up the help service, dropping their error codes.
  void DropHost();

  // --- core: reading the buffer ---------------------------------------------------------------
  void RefreshDiagnosticBuffer();
  void ReadDiagnosticBuffer();
  void ReadDiagnosticBufferEx();
  std::u16string ChooseDiagnosticLanguage(std::u16string_view language) const;
  void OnUpdateClicked();
  void OnTimeDiffClicked();

  // --- presentation: the event list and the details -------------------------------------------
  HRESULT FormatEventDateTime(std::u16string& date, std::u16string& time) const;
  bool ShowEventDetails(int row, bool useHexFormat);
  void SetDetailText(std::u16string_view text);
  // Shows each of the detail box's scroll bars exactly when `text` is taller, or wider, than
  // what the box leaves for it; the layout asks again whenever the box changes size.
  void FitDetailScrollBars(std::u16string_view text);
  void SetUpEventColumns();
  void FitEventColumns();
  void ClearEventView();
  void SortEventList(int column);
  void RefreshEventTexts();
  // Has the list paint its Event cells again, in view.
  void InvalidateEventColumn();
  void OnListClick();
  void OnListItemChanged(const platform::ui::NotifyInfo& info);
  // The Time, Date and Event cells are the list's callback cells: their texts come from the records.
  void OnListDisplayText(const platform::ui::NotifyInfo& info) const;
  void OnTextRadioClicked();
  void OnHexRadioClicked();
  // The record of a list row, or null.
  EventItemRecord* RowRecord(int row) const;
  // The place in eventRecords of the record that `itemData` points at, if it points at one.
  // Asked of every row when the list sorts, so kept cheap enough to inline.
  std::optional<std::size_t> RecordIndex(std::uintptr_t itemData) const {
    // Item data below the first record wraps to an offset beyond the last.
    const std::uintptr_t offset = itemData - reinterpret_cast<std::uintptr_t>(eventRecords.data());
    const std::size_t index = offset / sizeof(EventItemRecord);
    if (index >= eventRecords.size() || offset % sizeof(EventItemRecord) != 0) return std::nullopt;
    return index;
  }

  // --- dialog: surface, layout, commands, export ----------------------------------------------
  void InitializeDialog();
  void ApplyDialogLanguage();
  void LayOutDialog(std::uint16_t width, std::uint16_t height);
  bool LimitSizing(platform::ui::Rect& rectangle);
  void ApplyLabelFont(const platform::ui::FontHandle& font);
  void ApplyEventTextFont(const platform::ui::FontHandle& font);
  int MeasureCaption(platform::ui::IDrawingSurface* surface, std::u16string_view text) const;
  void ReleaseDialogControls();
  // The two font definitions, created when first needed and shared by every use.
  const platform::ui::FontHandle& DefaultFont();
  const platform::ui::FontHandle& JapaneseFont();

  void ShowGeneralHelp();
  void ShowEventHelp();
  void RequestClose();
  void ExportEventLog();

  // --- localization ---------------------------------------------------------------------------
  void LoadLanguageModule(std::u16string& language, std::u16string_view baseName);
  std::u16string LoadText(std::uint32_t id) const;
  // The whole text, without the lookup's length limit.
  std::u16string LoadWholeText(std::uint32_t id) const;
  void LoadTextInto(std::uint32_t id, const char16_t*& buffer, int* length) const;

  // --- state, as the rest of the system reads it -----------------------------------------------
  platform::ComPtr<IFeatureHost> featureHost;
  platform::ComPtr<IHelpHost> helpService;
  std::unique_ptr<CLanguageSource> languageModule;
  AttributeSet bufferAttributes;
  AttributeSet personalityAttributes;
  std::u16string languageName = u"ENGLISH";
  AttributeSet languageAttributes;
  std::int32_t resizable = 1;
  bool sortNumberAscendingNext = false;
  bool sortEventAscendingNext = true;

  // The children of dialog 100, bound while the window exists.
  platform::ui::CListViewWrapper eventList;       // 201
  platform::ui::CChildWindow detailsLabel;        // 202
  platform::ui::CEditWrapper positionBox;         // 203
  platform::ui::CChildWindow eventIdLabel;        // 204
  platform::ui::CEditWrapper eventIdBox;          // 205
  platform::ui::CEditWrapper detailBox;           // 206
  platform::ui::CChildWindow formatLabel;         // 207
  platform::ui::CButtonWrapper textRadio;         // 208
  platform::ui::CButtonWrapper hexRadio;          // 209
  platform::ui::CButtonWrapper eventHelpButton;   // 210
  platform::ui::CButtonWrapper updateButton;      // 211
  platform::ui::CButtonWrapper helpButton;        // 214
  platform::ui::CButtonWrapper saveButton;        // 229
  platform::ui::CButtonWrapper closeButton;       // 230
  platform::ui::CButtonWrapper timeDiffCheck;     // 231
  std::optional<platform::ui::Image> closeButtonBitmap;
  // The child that last lost the keyboard focus, which gets it back when the dialog does; 0 for none.
  platform::ui::ControlId lastFocusChild = 0;

  ExtendedTable extendedTable;
  std::int32_t callbackCookie = -1;
  bool hexFormat = false;
  // The format the Event cells show: hexFormat as the reading or the last switch of the cells
  // found it (a click on a format button that leaves it unchecked changes hexFormat alone).
  bool eventCellsHexFormat = false;
  bool timeDiffEnabled = false;
  std::int32_t timeDiffHalfHours = 0;
  std::int32_t timeDiffHours = 0;
  std::int32_t timeDiffMinutes = 0;
  bool extendedAccess = false;
  bool diagLanguageAvailable = false;
  bool timeDiffAvailable = false;
  platform::ui::FontHandle defaultFont;
  platform::ui::FontHandle japaneseFont;

  // The records of the list's rows, in the order the reading created them; each row's item
  // data points to its record. A reading makes them all at once into room reserved for them, so
  // they never move while rows point at them, and a record's place here is its index.
  std::vector<EventItemRecord> eventRecords;
  // Their sort keys, told to forget whenever a record changes.
  CEventOrderKeys eventOrderKeys;

 private:
  // The object's own identity: the unknown an aggregate holds, which never delegates.
  class CInnerUnknown final : public IUnknown {
   public:
    explicit CInnerUnknown(COrvoDiagnosticControl& control) : control(control) {}
    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

   private:
    COrvoDiagnosticControl& control;
  };

  explicit COrvoDiagnosticControl(IUnknown* outerUnknown);
  ~COrvoDiagnosticControl();
  void* FindOwnInterface(const IID& iid);
  void Teardown();

  // Message routing helpers (dialog/).
  std::optional<platform::ui::LResult> RouteNotify(const platform::ui::NotifyInfo& info);
  std::optional<platform::ui::LResult> RouteCommand(platform::ui::ControlId id, int code);

  // The labels of the details, in the set diagLanguageAvailable chooses (presentation/).
  const EventDetailLabels& DetailLabels() const;
  // Each set's labels, made on first use after the language module was loaded: the details are
  // shown for every row a user steps to, and each would otherwise look up ten texts again.
  mutable std::array<std::shared_ptr<const EventDetailLabels>, 2> detailLabels;
  // The reading of either access, from the request to the selected first row (core/).
  enum class BufferAccess { Standard, Extended };
  // How a reading ended: with its rows or abandoned, with the host lost (a component error), or
  // with the feature ended by the host itself while it was asked for the buffer.
  enum class ReadingOutcome { Done, HostLost, EndedByHost };
  ReadingOutcome ReadBuffer(BufferAccess access);
  // Ends a connection the host ended itself during one of its data-object requests (core/).
  HRESULT EndedByHost(CSafeArrayStringData& names, bool namesTaken, platform::Variant* dataObjectNames,
                      std::int32_t* available, std::int32_t* error);
  // Selects the first row as a click does and shows its details (core/, after a reading).
  void FinishReading(bool queueSelection);
  // Ends a reading that met bad data (core/).
  void AbandonReading();

  CInnerUnknown innerUnknown{*this};
  IUnknown* outer = nullptr;
  ULONG referenceCount = 0;
  std::unique_ptr<IControlEmbedding> embedding;
  std::unique_ptr<platform::ui::IDialog> dialogWindow;
};

}  // namespace orvo
