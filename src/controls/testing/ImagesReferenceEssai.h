#pragma once
// For tests: compares a picture with the reference PNG committed beside the test. A pixel
// differs when one of its channels is off by more than 24; more than 0.5 % of differing pixels
// fails and writes the picture and a difference picture (differing pixels in red over a pale
// copy) into "references-echecs/" of the test's working folder. With ORV_REFERENCES=ecrire the
// reference is written instead, for review.
//
//   EXPECT_TRUE(test::ComparerAvecReference(boite.grab().toImage(), DossierReferences, "information"));
//
// Given areas (each control of a screen, ZonesDesControles, or each cell of a list), each area is
// also compared on its own with the same proportion: a 16 x 16 icon missing from a 620 x 300
// picture is 0.14 % of it, under the whole picture's margin, but most of its button's area.
//
//   EXPECT_TRUE(test::ComparerAvecReference(vue.grab().toImage(), Dossier, "vue", test::ZonesDesControles(vue)));

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <vector>

namespace orv::test {

inline constexpr int ToleranceCanalReference = 24;
inline constexpr double ProportionMaxPixelsDifferents = 0.005;

// The pixels of two pictures of the same size that differ beyond the tolerance.
inline QImage DifferencesImages(const QImage& AImage, const QImage& AReference, int& ANombre)
{
    const QImage a = AImage.convertToFormat(QImage::Format_RGB32);
    const QImage b = AReference.convertToFormat(QImage::Format_RGB32);
    QImage differences = a;
    ANombre = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            const bool differe = std::abs(qRed(pa) - qRed(pb)) > ToleranceCanalReference ||
                                 std::abs(qGreen(pa) - qGreen(pb)) > ToleranceCanalReference ||
                                 std::abs(qBlue(pa) - qBlue(pb)) > ToleranceCanalReference;
            if (differe)
                ++ANombre;
            const int gris = qGray(pa) / 4 + 190;
            differences.setPixel(x, y, differe ? qRgb(255, 0, 0) : qRgb(gris, gris, gris));
        }
    return differences;
}

// The folder of a library's reference pictures, "references/" beside its tests. The test run
// names the library's folder in ORV_TEST_DATA; no source path is compiled into the tests, so a
// second clone of the same commit shares their compiled objects.
inline QString DossierReferencesEssai()
{
    return qEnvironmentVariable("ORV_TEST_DATA") + QStringLiteral("/references");
}

// The areas of the widgets shown under ARacine (ARacine itself left out), in its coordinates.
inline std::vector<QRect> ZonesDesControles(const QWidget& ARacine)
{
    std::vector<QRect> zones;
    for (const QWidget* w : ARacine.findChildren<QWidget*>())
        if (w->isVisibleTo(&ARacine) && w->width() > 0 && w->height() > 0)
            zones.push_back(QRect(w->mapTo(&ARacine, QPoint(0, 0)), w->size()));
    return zones;
}

inline ::testing::AssertionResult ComparerAvecReference(const QImage& AImage, const QString& ADossierReferences,
                                                        const QString& ANom, const std::vector<QRect>& AZones = {})
{
    const QString chemin = ADossierReferences + QLatin1Char('/') + ANom + QStringLiteral(".png");
    const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariable("ORV_REFERENCES") == QLatin1String("ecrire")) {
        QDir().mkpath(ADossierReferences);
        if (!image.save(chemin))
            return ::testing::AssertionFailure() << "cannot write " << chemin.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QImage reference(chemin);
    const QString echecs = QDir::current().absoluteFilePath(QStringLiteral("references-echecs"));
    auto echec = [&](const QImage& ADifferences) {
        QDir().mkpath(echecs);
        image.save(echecs + QLatin1Char('/') + ANom + QStringLiteral(".png"));
        if (!ADifferences.isNull())
            ADifferences.save(echecs + QLatin1Char('/') + ANom + QStringLiteral("-difference.png"));
    };
    if (reference.isNull()) {
        echec(QImage());
        return ::testing::AssertionFailure() << "no reference " << chemin.toStdString()
                                             << " (ORV_REFERENCES=ecrire writes it)";
    }
    if (reference.size() != image.size()) {
        echec(QImage());
        return ::testing::AssertionFailure() << ANom.toStdString() << ": size " << image.width() << 'x'
                                             << image.height() << ", reference " << reference.width() << 'x'
                                             << reference.height();
    }
    int nombre = 0;
    const QImage differences = DifferencesImages(image, reference, nombre);
    const double proportion = double(nombre) / double(image.width() * image.height());
    if (proportion > ProportionMaxPixelsDifferents) {
        echec(differences);
        return ::testing::AssertionFailure() << ANom.toStdString() << ": " << nombre << " pixels differ ("
                                             << proportion * 100 << " %), pictures in " << echecs.toStdString();
    }
    for (const QRect& z : AZones) {
        const QRect zone = z.intersected(image.rect());
        if (zone.isEmpty())
            continue;
        int dans = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                dans += differences.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        if (double(dans) / double(zone.width() * zone.height()) > ProportionMaxPixelsDifferents) {
            echec(differences);
            return ::testing::AssertionFailure() << ANom.toStdString() << ": " << dans << " pixels differ in the area "
                                                 << zone.width() << 'x' << zone.height() << " at (" << zone.x() << ", "
                                                 << zone.y() << "), pictures in " << echecs.toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace orv::test
