// The panel's CSV export of texts a spreadsheet would take for formulas.
#include <QFile>

#include "host/panel/event_export.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

// Adds nothing to PanelTest but a suite name of its own.
class PanelCsvExportTest : public PanelTest {};

TEST_F(PanelCsvExportTest, PutsAQuoteBeforeACellThatWouldBeAFormula) {
  const QString module = scratch.filePath(QStringLiteral("formulas.json"));
  QFile file(module);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The raw strings need the delimiter j because the first text contains a parenthesis followed by
  // a quote, which would end a plain raw string.
  file.write(R"j({"personality": {"Name": "Orvo CX-200 controller"}, "languages": ["ENGLISH"], "entries": [)j"
             R"j({"timestamp": "2021-06-01T08:00:00.000", "eventId": "1A01", "hex": "1A01FE01C40100000A3B0000",)j"
             R"j( "texts": {"ENGLISH": {"short": "=HYPERLINK(\"http://example.invalid\")", "long": "x"}}},)j"
             R"j({"timestamp": "2021-06-01T08:05:00.000", "eventId": "2B10", "hex": "2B10FE0DC40100000A3B0000",)j"
             R"j( "texts": {"ENGLISH": {"short": "@SUM(A1) and -5 V", "long": "y"}}}]})j");
  // Flushes the text to disk before the panel reads it.
  file.close();
  PanelOptions options;
  options.file = module;
  OpenPanel(options);
  const QString csv = scratch.filePath(QStringLiteral("list.csv"));
  // Queued before the trigger, because the export asks for its file name while the action runs.
  prompts.QueueSaveAnswer(platform::ui::ToU16(csv));
  window->Menus().ExportAction(ExportFormat::Csv)->trigger();
  Pump();
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  // The event cells; the other columns are those of any export.
  EXPECT_TRUE(bytes.contains(",06/01/21,\"'=HYPERLINK(\"\"http://example.invalid\"\")\",1A01,")) << bytes.toStdString();
  // Only a cell's first character matters, so the -5 inside stays as it is. Without quotes or
  // commas this cell needs no CSV quoting, unlike the one above.
  EXPECT_TRUE(bytes.contains(",06/01/21,'@SUM(A1) and -5 V,2B10,")) << bytes.toStdString();
  EXPECT_FALSE(bytes.contains(",=HYPERLINK")) << bytes.toStdString();
}

}  // namespace
}  // namespace orvo::panel::testing
