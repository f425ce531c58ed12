/*
 * Notes the start and length of each part of a base file as a reader moves through it. For data
 * items and commands, the reader first sets FPositionSignature to the position before the record's
 * tag. Each section handler then adds or lengthens an element and leaves the stream at the end of
 * that section, ready for the next record. The skeleton owns the elements; the builder borrows the
 * skeleton and the splitter, so both must outlive it.
 */
#include "data/monofichier/SqueletteNetFichier.h"

#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

namespace orv {

TElementSquelette::TElementSquelette(const QString& ANom, IDecoupeurDonneesBrutes* ADecoupeur, TStream* AStream,
                                     int64_t ATaille, int64_t ADebut, TypeGenreElementSquelette AGenre)
    : FDebut(ADebut), FTaille(ATaille), FNom(ANom), FGenre(AGenre)
{
    // Without a splitter or with nothing to read, the element keeps its name, kind and extent, has
    // no fingerprints, and the stream is not touched.
    if (!ADecoupeur || !AStream || ATaille <= 0)
        return;
    // Put back after the read, because GererParametresBase seeks from the current position once
    // its element is made.
    const int64_t position = AStream->GetPosition();
    QByteArray octets(qsizetype(ATaille), Qt::Uninitialized);
    AStream->SetPosition(ADebut);
    const int64_t lus = AStream->Read(octets.data(), ATaille);
    AStream->SetPosition(position);
    // The buffer starts uninitialised, so after a short read the tail must be dropped before the
    // splitter sees it.
    octets.truncate(qsizetype(lus));
    FInfosDonneesBrute = ADecoupeur->Decouper(AGenre, octets);
}

int32_t TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AMasque) const
{
    // GenreElement gives a non-zero bit for each kind, which leaves 0 free to mean every kind.
    // GES_NetDonnee is bit 3 and GES_Commandes bit 4, so a mask of 8 + 16 = 24 counts both.
    if (AMasque == 0)
        return static_cast<int32_t>(FElementsSquelette.size());
    int32_t n = 0;
    for (const auto& e : FElementsSquelette)
        if (AMasque & GenreElement(e->FGenre))
            ++n;
    return n;
}

TElementSquelette* TSqueletteNetFichier::AjouterElement(Possede<TElementSquelette> AElement)
{
    // The vector holds owning pointers, so the address returned stays good when it grows;
    // FElementCommandes relies on this.
    FElementsSquelette.push_back(std::move(AElement));
    return FElementsSquelette.back().get();
}

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeur)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeur)
{
    if (FDecoupeurDonneesBrutes)
        FSquelette->FTailleEmpreinte = FDecoupeurDonneesBrutes->TailleEmpreinte();
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEnteteNetFichier, bool AGestionEnteteNetBase,
                                                const TypeEnteteNetBase& AEnteteNetBase)
{
    // The headers are kept as fields and add no element, so GetNombreElements does not count them
    // here.
    FSquelette->FEnteteNetFichier = AEnteteNetFichier;
    FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
    FSquelette->FEnteteNetBase = AEnteteNetBase;
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormatter, int32_t ATailleSection, int64_t ATailleEntete,
                                                 int64_t ADebut)
{
    TStream* flux = AFormatter->GetStream();
    // The stream must stand just after the section's header. With ADebut 50, a header of 20 and a
    // section of 100, the element covers 50 to 170 and the seek moves on by 100.
    FSquelette->AjouterElement(FairePossede<TElementSquelette>(QStringLiteral("PARAMETRES"), FDecoupeurDonneesBrutes,
                                                               flux, ATailleEntete + ATailleSection, ADebut,
                                                               TypeGenreElementSquelette::GES_ParametresBase));
    flux->Seek(ATailleSection, TSeekOrigin::soCurrent);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormatter, const QString& ANom, int32_t ATailleSection)
{
    TStream* flux = AFormatter->GetStream();
    // The length counts from the tag, not from the current position: tag at 200, stream at 230 and
    // a section of 70 give an end of 300 and a length of 100.
    const int64_t fin = flux->GetPosition() + ATailleSection;
    FSquelette->AjouterElement(FairePossede<TElementSquelette>(ANom, FDecoupeurDonneesBrutes, flux,
                                                               fin - FPositionSignature, FPositionSignature,
                                                               TypeGenreElementSquelette::GES_NetDonnee));
    flux->SetPosition(fin);
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormatter, int32_t ATailleSection)
{
    TStream* flux = AFormatter->GetStream();
    const int64_t fin = flux->GetPosition() + ATailleSection;
    // The first command creates the element and later ones only move its end. A first record from
    // 300 to 340 gives a length of 40; a second ending at 400 makes it 100, including whatever
    // lies between them.
    if (!FElementCommandes) {
        FElementCommandes = FSquelette->AjouterElement(FairePossede<TElementSquelette>(
            QStringLiteral("COMMANDES"), nullptr, flux, fin - FPositionSignature, FPositionSignature,
            TypeGenreElementSquelette::GES_Commandes));
    } else {
        FElementCommandes->FTaille = fin - FElementCommandes->FDebut;
    }
    flux->SetPosition(fin);
}

} // namespace orv
