#pragma once
// TCourrierImagesHtml: an HTML mail whose page shows images: each image travels as a part of the
// related body, named by a content identifier, and the page points at it with an img element
// ("cid:" and the identifier). Finaliser builds the page from the title, the introduction and
// the images' markup; the batch sender calls it once, just before the mail is written.
//
//   TCourrierImagesHtml c(QStringLiteral("1"));          // boundary "CorpsEMail1"
//   c.SetTitre("Emploi du temps de Seconde 3");
//   c.SetIntroductionHtml("<p>Bonjour,</p>");
//   c.AjouterImageCorpsEMail(&png, "image/png", "page1", "Semaine 12", "Page 1", true);
//   c.Finaliser();
//
// The tool tip, the caption and the identifier are escaped where they enter the markup, so the
// text given never becomes markup of the page.
//
// Threads: a mail belongs to one thread at a time.

#include "mail/mime/CourrierHtml.h"

namespace orv {

class TCourrierImagesHtml : public TCourrierHtml
{
public:
    explicit TCourrierImagesHtml(const QString& ASeparateur);

    // Adds an image part to the body after the page and the images already there (its base64
    // text; none leaves it empty), and its markup after the other images'. AReduireImage shows
    // it at the width of the page.
    TObjetMime* AjouterImageCorpsEMail(QIODevice* AImage, const QString& ATypeMedia, const QString& AIdentifiantImage,
                                       const QString& AInfoBulle, const QString& ALegende, bool AReduireImage);

    // The markup of one image: a div with the img pointing at the identifier, its tool tip, the
    // page's width when reduced, and the caption when there is one, all escaped.
    static QString BalisesImage(const QString& AIdentifiantImage, const QString& AInfoBulle, const QString& ALegende,
                                bool AReduireImage);

    // The page: the head with the title, the introduction, the images' markup and the end.
    virtual void Finaliser();

    const QString& IntroductionHtml() const { return FIntroductionHtml; }
    void SetIntroductionHtml(const QString& AHtml) { FIntroductionHtml = AHtml; }
    const QString& BalisesImgCorpsEMail() const { return FBalisesImgCorpsEMail; }

private:
    QString FIntroductionHtml;
    QString FBalisesImgCorpsEMail;
};

} // namespace orv
