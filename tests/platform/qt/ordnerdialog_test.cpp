// The folder picker under the Qt renderer: its date column writes German dates whatever the
// system's locale (under a C or English locale Qt's own model wrote "15 Dec 2010").

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QThread>
#include <ctime>
#include <filesystem>
#include <memory>
#include <utime.h>

#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtanwendung.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

TEST(Ordnerdialog, DatumsspalteDeutsch) {
    test::qtanwendung();
    test::Tempordner ordner;
    const std::filesystem::path unter = ordner.pfad() / "User001";
    std::filesystem::create_directories(unter);
    std::tm zeit{};
    zeit.tm_year = 2010 - 1900;
    zeit.tm_mon = 11;
    zeit.tm_mday = 15;
    zeit.tm_hour = 10;
    zeit.tm_isdst = -1;
    const utimbuf stempel{std::mktime(&zeit), std::mktime(&zeit)};
    ASSERT_EQ(utime(unter.c_str(), &stempel), 0);

    std::unique_ptr<QFileDialog> dialog(
        qt::ordnerdialogbauen(nullptr, QStringLiteral("Ordner wählen"), QString::fromStdString(ordner.pfad().string())));
    QAbstractProxyModel* modell = dialog->proxyModel();
    ASSERT_NE(modell, nullptr);
    // The file system model fills its rows from a thread of its own.
    QModelIndex zeile;
    for (int versuch = 0; versuch < 200 && !zeile.isValid(); ++versuch) {
        QCoreApplication::processEvents();
        const QModelIndex wurzel = modell->mapFromSource(
            static_cast<QFileSystemModel*>(modell->sourceModel())->index(QString::fromStdString(ordner.pfad().string())));
        for (int i = 0; i < modell->rowCount(wurzel); ++i)
            if (modell->index(i, 0, wurzel).data().toString() == QStringLiteral("User001")) zeile = modell->index(i, 3, wurzel);
        if (!zeile.isValid()) QThread::msleep(10);
    }
    ASSERT_TRUE(zeile.isValid());
    EXPECT_EQ(zeile.data().toString(), QStringLiteral("15.12.2010 10:00"));
}

}  // namespace
}  // namespace soldara
