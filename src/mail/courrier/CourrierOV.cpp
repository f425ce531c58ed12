/*
 * Loads the application's letters from whichever layout the leading version number announces, and
 * ties them to one timetable base. Loading by number fetches a stream from a service, passes it
 * through LireCourrier, then lets the base's table overrule the label, category and recipient kind
 * that the stream carried. LireCourrier leaves the newer layout to TCourrier and converts the
 * older fixed records into the same structure and body. Merge fields, the painted header and both
 * fetches share FContexte; without a base, fetching fails and no header is painted.
 */
#include "mail/courrier/CourrierOV.h"

#include "mail/courrier/Messages.h"
#include "mail/courrier/PeintreCourrier.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/Stream.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "mail/modeles/ClientLettresEnvoyees.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "values/numerique/ChaineCourte.h"

#include <QUuid>

#include <cstring>

namespace orv {

namespace {

constexpr int32_t TailleEnregistrement102 = 344;
constexpr int32_t TailleEnregistrement103 = 384;
constexpr int OffsetLibelle = 272;

// Copies the bytes out because a cast pointer into a raw byte array could break alignment and
// aliasing rules. Nothing checks the bounds: AOffset plus the size of T must stay within the
// record.
template <class T>
T LireA(const QByteArray& AEnregistrement, int AOffset)
{
    T v{};
    std::memcpy(&v, AEnregistrement.constData() + AOffset, sizeof(T));
    return v;
}

} // namespace

// TCourrier is constructed before FContexte is set, so CreerRubriquesCourrier, which reads the
// context, can only serve once construction is over.
TCourrierOV::TCourrierOV(TContexteRubriques AContexte, QTextDocument* ADocument, bool ACreerDocumentSiNul)
    : TCourrier(ADocument, ACreerDocumentSiNul), FContexte(std::move(AContexte))
{
}

Possede<TRubriquesCourrier> TCourrierOV::CreerRubriquesCourrier()
{
    return FairePossede<TRubriquesMessageOV>(FContexte);
}

bool TCourrierOV::LireCourrier(TStream* AStream)
{
    if (!AStream)
        return TCourrier::LireCourrier(AStream);
    const int32_t version = LireNumeroVersion(*AStream);
    // Versions above the known ones take this way too and are refused by TCourrier. Below the
    // minimum only two versions have a reader, so 150, for example, gives false.
    if (version >= VersionCourrierMin)
        return TCourrier::LireCourrier(AStream);
    std::vector<TypeLectureVersionCourrier> table;
    // The version is captured by value, since the loop variable no longer exists when the reader
    // runs.
    for (int32_t v : {102, 103})
        table.push_back({v, [this, v](TStream& s) { return LireVersion10x(s, v); }});
    return LireSelonTable(*AStream, version, table);
}

bool TCourrierOV::LireVersion10x(TStream& AStream, int32_t AVersion)
{
    // The version belongs to the record, so reading restarts at 0. After ReadRaw the stream stands
    // on the first byte of the body, where AppliquerLecture needs it.
    AStream.SetPosition(0);
    const bool v102 = AVersion == 102;
    const int32_t taille = v102 ? TailleEnregistrement102 : TailleEnregistrement103;
    QByteArray e(taille, '\0');
    // The whole record or the formatter's read error.
    TBinaryFormatter f(TEncodage::UTF8(), true, &AStream, false);
    f.ReadRaw(e.data(), taille);
    // Decoding goes to a local structure, so a record cut short or a label with a bad length
    // raises its error while the letter still has its former content.
    TypeStructureCourrier s;
    s.NumeroVersion = LireA<int32_t>(e, 0);
    s.NumeroSousVersion = LireA<int32_t>(e, 4);
    if (v102) {
        TypeChaineCourteAnsi<40> libelle;
        libelle.DepuisImage(QByteArrayView(e.constData() + OffsetLibelle, TypeChaineCourteAnsi<40>::TailleImage));
        s.Libelle = libelle.EnChaine();
    } else {
        TypeChaineCourte<40> libelle;
        libelle.DepuisImage(QByteArrayView(e.constData() + OffsetLibelle, TypeChaineCourte<40>::TailleImage));
        s.Libelle = libelle.EnChaine();
    }
    // The label's size sets where the next fields start: 272 + 41 + 3 = 316 for version 102, 272 +
    // 82 + 2 = 356 for 103. From there the layout is common; in version 102 the date is at 328 and
    // the modifiable flag at 336.
    const int base = v102 ? 316 : 356;
    const int32_t genre = LireA<int32_t>(e, base);
    const int32_t categorie = LireA<int32_t>(e, base + 4);
    // The old codes are translated, not cast: a kind other than 1 becomes a teacher, and a
    // category other than 0 a password letter.
    s._GenreDestinataire = int32_t(genre == 1 ? TypeGenreIndividuMessage::GIM_Etudiant
                                              : TypeGenreIndividuMessage::GIM_Enseignant);
    s._Categorie = int32_t(categorie == 0 ? TypeCategorieMessage::CM_Divers : TypeCategorieMessage::CM_MotDePasse);
    // These records hold no page-number flag, so numbering is off.
    s.MiseEnPage.AvecNumeroPages = false;
    s.MiseEnPage.AvecEnteteEtablissement = e.at(base + 8) != 0;
    s.MiseEnPage.EstEnveloppeAFenetre = e.at(base + 9) != 0;
    s.DateCreation = LireA<double>(e, base + 12);
    s.EstModifiable = e.at(base + 20) != 0;
    const bool lu = AppliquerLecture(s, AStream);
    Actualiser();
    return lu;
}

bool TCourrierOV::LireCourrierDeLettreTypeNumero(uint32_t ANoLettreType)
{
    Possede<TFluxSerialisable> flux;
    // The letters are read from the base the rubrics are taken from; without one there is none.
    if (!FContexte.Base || !RecupererStreamLettreType(*FContexte.Base, ANoLettreType, flux) || !flux)
        return false;
    if (!LireCourrier(flux.get()))
        return false;
    // This comes after the read because LireCourrier replaces the whole structure. When the base
    // has no such table, the stream's own values stay.
    if (TXiLettreTypeOV* t = FContexte.Base ? FContexte.Base->XiLettreType() : nullptr) {
        SetLibelle(t->GetLibelle(ANoLettreType));
        Set_Categorie(t->GetCategorie(ANoLettreType));
        Set_GenreDestinataire(t->GetGenreDestinataire(ANoLettreType));
    }
    return true;
}

bool TCourrierOV::LireLettreDeLettreEnvoyeeNumero(uint32_t ANoLettreEnvoyee)
{
    Possede<TFluxSerialisable> flux;
    // The letters are read from the base the rubrics are taken from; without one there is none.
    if (!FContexte.Base || !RecupererStreamLettreEnvoyee(*FContexte.Base, ANoLettreEnvoyee, flux) || !flux)
        return false;
    if (!LireCourrier(flux.get()))
        return false;
    // Same precedence as for templates, but taken from the table of sent letters.
    if (TXiLettreEnvoyeeOV* t = FContexte.Base ? FContexte.Base->XiLettreEnvoyee() : nullptr) {
        SetLibelle(t->GetLibelle(ANoLettreEnvoyee));
        Set_Categorie(t->GetCategorie(ANoLettreEnvoyee));
        Set_GenreDestinataire(t->GetGenreDestinataire(ANoLettreEnvoyee));
    }
    return true;
}

void TCourrierOV::EcrireLogo(TCanevasImp& ACanvas, int APage, int AXRes, int AYRes, bool) const
{
    if (const TParametresEtablissementEntete* entete = FContexte.Base ? FContexte.Base->ParametresEtablissementEntete()
                                                                      : nullptr)
        DessinerEnteteSurCanevas(ACanvas, *entete, APage, AXRes, AYRes);
}

QString TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire)
{
    QString extension;
    switch (AGenreDestinataire) {
    case TypeGenreIndividuMessage::GIM_Etudiant: extension = QStringLiteral(".ACO"); break;
    case TypeGenreIndividuMessage::GIM_Parent: extension = QStringLiteral(".ACR"); break;
    case TypeGenreIndividuMessage::GIM_Enseignant: extension = QStringLiteral(".ACP"); break;
    }
    // Catches a value cast from an integer outside the enumeration, which matches no case above.
    if (extension.isEmpty())
        extension = QStringLiteral(".ACP");
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + extension;
}

TypeGenreIndividuMessage TCourrierOV::GenreDestinataire() const
{
    return TypeGenreIndividuMessage(_GenreDestinataire());
}

void TCourrierOV::SetGenreDestinataire(int32_t AOrdinal)
{
    // The error is raised before anything is stored, so the previous kind stays. The bound takes
    // GIM_Parent as the highest ordinal and must move if a kind is added after it.
    if (AOrdinal < 0 || AOrdinal > int32_t(TypeGenreIndividuMessage::GIM_Parent))
        throw ERangeError(courrier::MsgValeurHorsLimites());
    Set_GenreDestinataire(AOrdinal);
}

TypeCategorieMessage TCourrierOV::Categorie() const
{
    return TypeCategorieMessage(_Categorie());
}

void TCourrierOV::SetCategorie(int32_t AOrdinal)
{
    // Same rule with CM_Absence as the highest ordinal.
    if (AOrdinal < 0 || AOrdinal > int32_t(TypeCategorieMessage::CM_Absence))
        throw ERangeError(courrier::MsgValeurHorsLimites());
    Set_Categorie(AOrdinal);
}

} // namespace orv
