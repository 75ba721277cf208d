// The floor of the panel's open: a bare Qt program that reads a module-data file with simdjson,
// fills a four-column QTreeView (No., Time, Date and the English short text of every entry) and
// paints it once into a PNG file of the panel window's size, as `orvo-panel FILE --screenshot OUT`
// does with its window.
//
//     orvo_bare_list_open FILE OUT.png
#include <QAbstractTableModel>
#include <QApplication>
#include <QImage>
#include <QString>
#include <QTreeView>
#include <simdjson.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace od = simdjson::ondemand;

constexpr int kColumns = 4;

class CListModel : public QAbstractTableModel {
 public:
  explicit CListModel(std::vector<std::array<QString, kColumns>> rows) : rows(std::move(rows)) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : kColumns; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kHeaders[kColumns] = {"No.", "Time", "Date", "Event"};
    return QString::fromLatin1(kHeaders[section]);
  }

 private:
  std::vector<std::array<QString, kColumns>> rows;
};

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Every entry's row; the timestamp "YYYY-MM-DDThh:mm:ss.mmm" gives the time and the date.
std::vector<std::array<QString, kColumns>> ReadRows(const char* file) {
  const simdjson::padded_string text = simdjson::padded_string::load(file).value();
  od::parser parser;
  od::document document = parser.iterate(text);
  std::vector<std::array<QString, kColumns>> rows;
  for (auto entry : document["entries"].get_array()) {
    std::array<QString, kColumns> row;
    row[0] = QString::number(rows.size() + 1);
    for (auto field : entry.get_object()) {
      const std::string_view key = field.unescaped_key().value();
      if (key == "timestamp") {
        const std::string_view moment = field.value().get_string().value();
        row[1] = FromUtf8(moment.substr(11));
        row[2] = FromUtf8(moment.substr(0, 10));
      } else if (key == "texts") {
        row[3] = FromUtf8(field.value()["ENGLISH"]["short"].get_string().value());
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orvo_bare_list_open FILE OUT.png\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  CListModel model(ReadRows(argv[1]));
  QTreeView view;
  view.setModel(&model);
  view.setUniformRowHeights(true);
  view.setRootIsDecorated(false);
  view.resize(900, 640);
  view.show();
  return view.grab().toImage().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
