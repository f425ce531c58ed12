/*
 * Moves the catalogue of list columns to and from the user's settings, in the current layout and
 * in the older ones. Writing walks the catalogue by list and rank, correcting ranks on local
 * copies. Reading decodes one entry at a time and merges it into a catalogue that must already
 * hold its defaults, then numbers all the lists at the end. A fault travels as an exception until
 * the two read functions turn it into a status; entries merged before it stay. The section class
 * owns the catalogue and keeps the last message.
 */
#include "presentation/colonnes/StockageColonnes.h"

#include "business/relations/AccesUtilisateur.h"
#include "core/outils/LimitesLecture.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "presentation/colonnes/LangueTitresColonnes.h"
#include "presentation/colonnes/MessagesColonnes.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace orv {

namespace {

using L = TypeEnumereListe;
using A = TypeAttributColonne;

// The smallest stored entry of the current block: kind and list (4 bytes each), three empty
// strings (4 each), attributes (1), rank and family (4 each), eight widths (32).
constexpr int64_t TailleMinEntreeColonne = 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4 + 32;

// A range test on the enumeration: it relies on the service lists, displayed and printed, staying
// contiguous between these two values.
bool EstListeService(L AListe)
{
    return AListe >= L::ListeAffichageServiceMatiere && AListe <= L::ListeImpressionServiceSalle;
}

// A failed read: the message kept for the caller.
class ELectureColonnes : public Exception
{
public:
    using Exception::Exception;
};

// One stored entry over the catalogue.
void Fusionner(TCatalogueColonnes& ACatalogue, TypeInfosColonne AStocke, bool ALargeursImpressionParDefaut)
{
    // A family column of the services is made again at run time from the families.
    if (EstListeService(AStocke.Liste) && AStocke.NumeroFamille != 0)
        return;
    // Done before the search, so that an updated and an added column both get the default printed
    // width.
    if (ALargeursImpressionParDefaut)
        AStocke.Taille[size_t(TypeGenreResolution::TailleImp)] =
            uint32_t(TCatalogueColonnes::LargeurImpressionParDefaut(AStocke));
    if (ACatalogue.ChercherInfosColonneParNom(AStocke.Liste, AStocke.NomColonne)) {
        TypeInfosColonne& e = ACatalogue.Courant();
        if (AStocke.Attributs.Contient(A::ColVisible))
            e.Attributs.Inclure(A::ColVisible);
        else
            e.Attributs.Exclure(A::ColVisible);
        // A mandatory column cannot be stored hidden.
        if (e.Attributs.Contient(A::ColAutorise) && !e.Attributs.Contient(A::ColSupprimable)
            && !e.Attributs.Contient(A::ColVisible))
            e.Attributs.Inclure(A::ColVisible);
        if (AStocke.Rang != 0)
            e.Rang = AStocke.Rang;
        e.Taille = AStocke.Taille;
        e.NumeroFamille = 0;
        ACatalogue.EnregistrerCourant();
    } else if (TCatalogueColonnes::ColonneExistePourListe(AStocke.Liste, AStocke.NomColonne)) {
        AStocke.NumeroFamille = 0;
        ACatalogue.Table().CreerArticle(AStocke);
    }
}

// Low byte first whatever the machine: 8d 13 00 00 gives 0x138D, 5005. Each byte is widened before
// its shift, so a high top byte does not overflow a signed int.
uint32_t Cardinal(const uint8_t* AOctets)
{
    return uint32_t(AOctets[0]) | uint32_t(AOctets[1]) << 8 | uint32_t(AOctets[2]) << 16 | uint32_t(AOctets[3]) << 24;
}

// A short string of that capacity at the offset: a length byte then the characters.
QString ChaineCourte(const QByteArray& AEnregistrement, int32_t ADecalage, int32_t ACapacite)
{
    // Through uint8_t, since char may be signed: a length byte of 200 would otherwise turn
    // negative and pass the test below.
    const int32_t longueur = uint8_t(AEnregistrement[ADecalage]);
    if (longueur > ACapacite)
        throw ELectureColonnes(colonnes::MsgTexteColonneTropLong());
    return DepuisCp1252(AEnregistrement.mid(ADecalage + 1, longueur));
}

// Cuts a fixed record by offsets. The long title starts at 43 with its length byte and holds 24
// characters in 108 bytes, 40 in 124, which puts the rank at 43 + 1 + 24 = 68 or 43 + 1 + 40 = 84;
// family and eight widths fill the rest. The caller must pass one of these two sizes, as no offset
// is checked here.
TypeInfosColonne EnregistrementFixe(const QByteArray& AOctets)
{
    const bool long124 = AOctets.size() == int32_t(TailleEnregistrementColonne124);
    const auto* o = reinterpret_cast<const uint8_t*>(AOctets.constData());
    // Tested before the casts below, so that no value outside the enumerations is made. Unlike in
    // LireEntree, an unknown kind or list fails the whole block.
    if (o[0] > uint8_t(TypeGenreInfosColonne::Impression) || o[1] >= NombreEnumereListe)
        throw ELectureColonnes(colonnes::MsgGenreListeInconnu());
    TypeInfosColonne e;
    e.Genre = TypeGenreInfosColonne(o[0]);
    e.Liste = L(o[1]);
    e.NomColonne = ChaineCourte(AOctets, 2, 30);
    e.Attributs.FBits = o[33];
    e.LibelleCourt = ChaineCourte(AOctets, 34, 8);
    e.LibelleLong = ChaineCourte(AOctets, 43, long124 ? 40 : 24);
    const int32_t rang = long124 ? 84 : 68;
    e.Rang = Cardinal(o + rang);
    e.NumeroFamille = Cardinal(o + rang + 4);
    for (size_t i = 0; i < e.Taille.size(); ++i)
        e.Taille[i] = Cardinal(o + rang + 8 + 4 * i);
    return e;
}

void Lire(IFormatter* AFormatter, uint32_t& AValeur)
{
    if (AFormatter->ReadCardinal(AValeur) <= 0)
        throw ELectureColonnes(colonnes::MsgErreurLectureFlux());
}

void Lire(IFormatter* AFormatter, QString& AValeur)
{
    if (AFormatter->ReadString(AValeur) < 0)
        throw ELectureColonnes(colonnes::MsgErreurLectureFlux());
}

// The ten fields of the current layout; false for an entry of an unknown kind or list, which
// is dropped.
bool LireEntree(IFormatter* AFormatter, TypeInfosColonne& AEntree)
{
    uint32_t genre = 0, liste = 0;
    Lire(AFormatter, genre);
    Lire(AFormatter, liste);
    Lire(AFormatter, AEntree.NomColonne);
    uint8_t attributs = 0;
    if (AFormatter->ReadBuffer(&attributs, 1) <= 0)
        throw ELectureColonnes(colonnes::MsgErreurLectureFlux());
    AEntree.Attributs.FBits = attributs;
    Lire(AFormatter, AEntree.LibelleCourt);
    Lire(AFormatter, AEntree.LibelleLong);
    Lire(AFormatter, AEntree.Rang);
    Lire(AFormatter, AEntree.NumeroFamille);
    for (uint32_t& t : AEntree.Taille) {
        int32_t v = 0;
        if (AFormatter->ReadInteger(v) <= 0)
            throw ELectureColonnes(colonnes::MsgErreurLectureFlux());
        t = uint32_t(v);
    }
    // Checked only once all the fields are consumed: an entry that is dropped still leaves the
    // stream at the start of the next one.
    if (genre > uint32_t(TypeGenreInfosColonne::Impression) || liste >= uint32_t(NombreEnumereListe))
        return false;
    AEntree.Genre = TypeGenreInfosColonne(genre);
    AEntree.Liste = L(liste);
    return true;
}

// Refuses, before the loop starts, a count that the rest of the stream cannot hold: the smallest
// current entry takes 61 bytes, so 100 entries need at least 6100. Without a stream the check is
// skipped and a short read fails later.
void VerifierNombre(TStream* AStream, uint32_t ANombre, int64_t ATailleEntree)
{
    if (AStream != nullptr && !EnregistrementsDansLeReste(ANombre, uint64_t(ATailleEntree), AStream->TailleRestante()))
        throw ELectureColonnes(colonnes::MsgNombreColonnesIncoherent());
}

} // namespace

bool EcrireInfosColonnes(const TCatalogueColonnes& ACatalogue, IFormatter* AFormatter,
                         const std::function<uint32_t(uint32_t)>& AIdentFamille)
{
    const TXiInfosColonne& table = ACatalogue.Table();
    AFormatter->WriteCardinal(ACatalogue.NombreEntrees());
    bool premier = true;
    L listePrecedente = L::ListeAffichageMatiere;
    uint32_t dernierRang = 0;
    for (uint32_t n : table.FIndexParListeEtRang->NumerosArticles()) {
        TypeInfosColonne e;
        if (!table.TryGet(n, e))
            continue;
        // Ranks are compared within one list: the last rank of a list must not push up the first
        // of the next.
        if (premier || e.Liste != listePrecedente)
            dernierRang = 0;
        premier = false;
        listePrecedente = e.Liste;
        e.NumeroFamille = EstListeService(e.Liste) && e.NumeroFamille != 0 && AIdentFamille
                              ? AIdentFamille(e.NumeroFamille)
                              : 0;
        // Makes equal ranks distinct in index order: 3, 3, 4 is written 3, 4, 5. Rank 0 is left
        // alone, and as e is a local copy the catalogue keeps its own ranks.
        if (e.Rang != 0 && e.Rang <= dernierRang)
            e.Rang = dernierRang + 1;
        dernierRang = e.Rang;

        // The order and sizes of these writes must match LireEntree field for field; nothing in
        // the block marks where an entry begins.
        AFormatter->WriteCardinal(uint32_t(e.Genre));
        AFormatter->WriteCardinal(uint32_t(e.Liste));
        AFormatter->WriteString(e.NomColonne);
        AFormatter->WriteBuffer(&e.Attributs.FBits, 1);
        AFormatter->WriteString(e.LibelleCourt);
        AFormatter->WriteString(e.LibelleLong);
        AFormatter->WriteCardinal(e.Rang);
        AFormatter->WriteCardinal(e.NumeroFamille);
        for (uint32_t t : e.Taille)
            AFormatter->WriteInteger(int32_t(t));
    }
    return true;
}

TStatut LireInfosColonnes(TCatalogueColonnes& ACatalogue, IFormatter* AFormatter)
{
    try {
        uint32_t nombre = 0;
        Lire(AFormatter, nombre);
        VerifierNombre(AFormatter->GetStream(), nombre, TailleMinEntreeColonne);
        for (uint32_t i = 0; i < nombre; ++i) {
            TypeInfosColonne e;
            if (LireEntree(AFormatter, e))
                Fusionner(ACatalogue, e, false);
        }
        // Waits for the last entry, since a merged rank may equal one that another column has kept
        // from the defaults.
        ACatalogue.NumeroterToutesLesListes();
        return TStatut::Succes();
    } catch (const Exception& e) {
        return TStatut::Echec(e.Message());
    }
}

// Version limits steer the read. Before 7.0.99 the header holds count and record size and the
// records are fixed, 108 bytes before 7.0.1 and 124 from there; later blocks hold a count and the
// current fields. Before 6.0.99 the stored printed widths are replaced by defaults.
TStatut LireInfosColonnesAncienFormat(TCatalogueColonnes& ACatalogue, TStream* AStream,
                                      const TypeVersionParametres& AVersion)
{
    const bool avecTaille = AVersion.Avant(7, 0, 99);
    const uint32_t tailleAttendue =
        AVersion.Avant(7, 0, 1) ? TailleEnregistrementColonne108 : TailleEnregistrementColonne124;
    const bool largeursParDefaut = AVersion.Avant(6, 0, 99);
    int64_t fin = -1;
    try {
        std::array<uint8_t, 8> entete{};
        const int64_t lu = AStream->Read(entete.data(), avecTaille ? 8 : 4);
        if (lu != (avecTaille ? 8 : 4))
            throw ELectureColonnes(colonnes::MsgErreurLectureFlux());
        const uint32_t nombre = Cardinal(entete.data());
        if (avecTaille) {
            const uint32_t taille = Cardinal(entete.data() + 4);
            // Whatever the records hold, the sections after them start past count x size.
            if (taille != 0 && EnregistrementsDansLeReste(nombre, taille, AStream->TailleRestante()))
                fin = AStream->GetPosition() + int64_t(uint64_t(nombre) * taille);
            // Comes after the end is computed, so a block of another record size fails but can
            // still be skipped.
            if (taille != tailleAttendue)
                throw ELectureColonnes(colonnes::MsgErreurLectureFlux());
            VerifierNombre(AStream, nombre, taille);
            QByteArray enregistrement(int32_t(taille), '\0');
            for (uint32_t i = 0; i < nombre; ++i) {
                if (AStream->Read(enregistrement.data(), taille) != int64_t(taille))
                    throw ELectureColonnes(colonnes::MsgErreurLectureFlux());
                Fusionner(ACatalogue, EnregistrementFixe(enregistrement), largeursParDefaut);
            }
        } else {
            // No record size is stored in this layout, so fin stays -1 and a failure leaves the
            // stream where the read stopped.
            VerifierNombre(AStream, nombre, TailleMinEntreeColonne);
            TBinaryFormatter formatter(TEncodage::Windows1252(), true, AStream, false);
            for (uint32_t i = 0; i < nombre; ++i) {
                TypeInfosColonne e;
                if (LireEntree(&formatter, e))
                    Fusionner(ACatalogue, e, largeursParDefaut);
            }
        }
        ACatalogue.NumeroterToutesLesListes();
        return TStatut::Succes();
    } catch (const Exception& e) {
        if (fin >= 0)
            (void)AStream->Seek(fin, TSeekOrigin::soBeginning);
        return TStatut::Echec(e.Message());
    }
}

// The catalogue is built first, then its address goes to the language object. FLangue keeps that
// object once the local pointer is gone.
TSectionColonnesListes::TSectionColonnesListes(TContexteCatalogueColonnes AContexte) : FContexte(std::move(AContexte))
{
    FCatalogue.ConstruireCatalogueColonnes(Acces(), false);
    IPtr<TLangueTitresColonnes> langue = CreerPartage<TLangueTitresColonnes>(&FCatalogue);
    FLangue = IPtr<INotifiableChangementDeLangue>(langue.get());
    TChangementDeLangue::EnregistrerNotifiable(FLangue.get());
}

// Runs before the members are destroyed; otherwise a later language change would reach an object
// already freed.
TSectionColonnesListes::~TSectionColonnesListes()
{
    TChangementDeLangue::DesenregistrerNotifiable(FLangue.get());
}

TypeAcces TSectionColonnesListes::Acces() const
{
    return FContexte.Acces ? FContexte.Acces() : TypeAcces::Modification;
}

// Rebuilds in place, asking for the access mode again: the catalogue keeps its address, on which
// the language object and holders of Catalogue() rely.
void TSectionColonnesListes::Reinitialiser()
{
    FCatalogue.ConstruireCatalogueColonnes(Acces(), false);
}

void TSectionColonnesListes::Ecrire(IFormatter* AFormatter)
{
    EcrireInfosColonnes(FCatalogue, AFormatter, FContexte.IdentFamille);
}

// After a failure the catalogue may hold part of the block; nothing here restores the defaults.
bool TSectionColonnesListes::Lire(IFormatter* AFormatter, const TypeVersionParametres&)
{
    const TStatut lu = LireInfosColonnes(FCatalogue, AFormatter);
    FMessageErreur = lu.Message();
    return lu.EstSucces();
}

bool TSectionColonnesListes::LireAncien(TStream* AStream, const TypeVersionParametres& AVersion)
{
    const TStatut lu = LireInfosColonnesAncienFormat(FCatalogue, AStream, AVersion);
    FMessageErreur = lu.Message();
    return lu.EstSucces();
}

// The cast gives null both when no section is registered and when it is of another type. The
// catalogue belongs to the section, so the pointer must not outlive it.
TCatalogueColonnes* CatalogueColonnes(TSupNetBaseUtilisateur& ANet)
{
    auto* section =
        dynamic_cast<TSectionColonnesListes*>(ANet.SectionsParametres().Section(TypeSectionExterne::ColonnesListes));
    return section ? &section->Catalogue() : nullptr;
}

} // namespace orv
