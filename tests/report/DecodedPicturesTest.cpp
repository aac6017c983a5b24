// The pictures of the printed pages are decoded once and kept; a file replaced on disk is read
// again, and a file that is no picture is never kept as one.

#include "DecodedPictures.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

class DecodedPictures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    // A plain picture of the size, written with the modification time given.
    static void save(const QString& file, QSize size, const QDateTime& modified) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(file, "JPG"));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        ASSERT_TRUE(written.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    QTemporaryDir m_folder;
};

const QDateTime kMorning(QDate(2026, 12, 14), QTime(9, 0));

TEST_F(DecodedPictures, TheSamePictureIsDecodedOnceAndShared) {
    save(path("TAV_2FAN.jpg"), QSize(300, 120), kMorning);
    const QImage first = decodedPicture(path("TAV_2FAN.jpg"));
    ASSERT_EQ(first.size(), QSize(300, 120));
    EXPECT_EQ(decodedPicture(path("TAV_2FAN.jpg")).cacheKey(), first.cacheKey());
}

TEST_F(DecodedPictures, AFileReplacedOnDiskIsDecodedAgain) {
    save(path("TAV_2FAN.jpg"), QSize(300, 120), kMorning);
    ASSERT_EQ(decodedPicture(path("TAV_2FAN.jpg")).size(), QSize(300, 120));
    // Another picture under the same name, even with the same modification time (a copy that
    // kept the time of its source).
    save(path("TAV_2FAN.jpg"), QSize(64, 48), kMorning);
    EXPECT_EQ(decodedPicture(path("TAV_2FAN.jpg")).size(), QSize(64, 48));
}

TEST_F(DecodedPictures, AFileThatIsNoPictureGivesNoneUntilAPictureTakesItsPlace) {
    EXPECT_TRUE(decodedPicture(path("missing.jpg")).isNull());
    QFile text(path("TAV_1FAN.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_TRUE(decodedPicture(path("TAV_1FAN.jpg")).isNull());
    save(path("TAV_1FAN.jpg"), QSize(200, 100), kMorning);
    EXPECT_EQ(decodedPicture(path("TAV_1FAN.jpg")).size(), QSize(200, 100));
}

}  // namespace
}  // namespace tav
