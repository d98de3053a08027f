// Names of the files the view selector offers.
#include <QTest>

#include "view_files.h"

using namespace surfscope::gui;

class ViewFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void resultPath_data();
  void resultPath();
  void existingEntriesKeepTheirOrder();
};

// Cases for ResultFilePath: only the extension of the last path component is replaced, and a name
// without one gets the extension appended.
void ViewFilesTest::resultPath_data() {
  QTest::addColumn<QString>("data");
  QTest::addColumn<QString>("wap");
  QTest::newRow("extension replaced") << "/d/run1.trv"
                                      << "/d/run1.wap";
  QTest::newRow("only the last extension") << "/d/run.1.trv"
                                           << "/d/run.1.wap";
  QTest::newRow("no extension: appended") << "/d/deployment"
                                          << "/d/deployment.wap";
  QTest::newRow("dot in a folder only") << "/d/survey.crv/deployment"
                                        << "/d/survey.crv/deployment.wap";
  QTest::newRow("short name without extension") << "/d/ab"
                                                << "/d/ab.wap";
}

void ViewFilesTest::resultPath() {
  QFETCH(QString, data);
  QFETCH(QString, wap);
  QCOMPARE(ResultFilePath(data, ".wap"), wap);
}

// The fake existence check matches three extensions given in another order. The result lists entry
// indexes 0, 2 and 6 (header, spectra, AST) in table order, and index 2 is checked by its label.
void ViewFilesTest::existingEntriesKeepTheirOrder() {
  const auto offered = ExistingEntries(QStringLiteral("/d/x.trv"), [](const QString& path) {
    return path.endsWith(QLatin1String(".wst")) || path.endsWith(QLatin1String(".whr")) ||
           path.endsWith(QLatin1String(".was"));
  });
  QCOMPARE(offered, (std::vector<int>{0, 2, 6}));
  QCOMPARE(QString::fromLatin1(ViewEntries()[2].label), QStringLiteral("Spectra    (.was)"));
}

QTEST_GUILESS_MAIN(ViewFilesTest)
#include "gui_view_files_test.moc"
