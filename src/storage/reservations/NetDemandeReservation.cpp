/*
 * Converts booking requests and their course histories between stored records and table articles,
 * turning idents into table numbers when reading and back when writing. The current request layout
 * is read and written; the three older ones are only read. Older records carry the duration,
 * subject, course type and place themselves, so their readers pass these to CreerHistorique, which
 * makes a history article for a request that is no longer waiting. A waiting request without a
 * course is abandoned on the way and the reason noted in the base's converters. The same classes
 * also describe and fill the relational export.
 */
#include "storage/reservations/NetDemandeReservation.h"

#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "storage/base/ErreurAbandonLectureArticle.h"
#include "storage/cours/NetCours.h"
#include "storage/cours/TablesNet.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/reservations/ConvertionDemandeReservationAvant900.h"
#include "storage/reservations/Messages.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

// --- layouts -------------------------------------------------------------------------------------

const TTypeInfo* TypeNetDemandeReservation::TypeInfo()
{
    using T = TypeNetDemandeReservation;
    // Fields are listed in stored order. The size of 100 is the stored one, with a string counted
    // as 4 bytes: seventeen cardinals make 68, the Int64 and the two doubles 24, the two strings
    // 8.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetDemandeReservation, 100, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, DureeDemande, TypeInfoCardinal()), ORV_CHAMP(T, GenreDemandeur, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentNumeroDemandeur, TypeInfoCardinal()), ORV_CHAMP(T, DomaineDemande, TypeInfoInt64()),
        ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()), ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()),
        ORV_CHAMP(T, Effectif, TypeInfoCardinal()), ORV_CHAMP(T, IdentSite, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentCalendrier, TypeInfoCardinal()), ORV_CHAMP(T, PeriodeCalendrier, TypeInfoCardinal()),
        ORV_CHAMP(T, EtatLorsDemande, TypeInfoCardinal()), ORV_CHAMP(T, DateDemande, TypeInfoDouble()),
        ORV_CHAMP(T, EtatDemande, TypeInfoCardinal()), ORV_CHAMP(T, DateReponse, TypeInfoDouble()),
        ORV_CHAMP(T, IdentTraiteePar, TypeInfoCardinal()), ORV_CHAMP(T, IdentCours, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentRelationCours, TypeInfoCardinal()), ORV_CHAMP(T, CommentaireDemandeur, TypeInfoString()),
        ORV_CHAMP(T, MotifTransfert, TypeInfoString()), ORV_CHAMP(T, IdentTransfererPar, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentHistoriqueCours, TypeInfoCardinal()));
    // The description is a static local, built on the first call, so the pointer stays valid and
    // is the same for each caller.
    return &ti;
}

const TTypeInfo* TypeNetDemandeReservationAvant9_0_0::TypeInfo()
{
    using T = TypeNetDemandeReservationAvant9_0_0;
    // Compared with the current layout, this one has Place but neither IdentRelationCours nor
    // IdentHistoriqueCours: 100 - 8 + 4 = 96 bytes.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetDemandeReservationAvant9_0_0, 96, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, DureeDemande, TypeInfoCardinal()), ORV_CHAMP(T, GenreDemandeur, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentNumeroDemandeur, TypeInfoCardinal()), ORV_CHAMP(T, DomaineDemande, TypeInfoInt64()),
        ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()), ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()),
        ORV_CHAMP(T, Effectif, TypeInfoCardinal()), ORV_CHAMP(T, IdentSite, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentCalendrier, TypeInfoCardinal()), ORV_CHAMP(T, PeriodeCalendrier, TypeInfoCardinal()),
        ORV_CHAMP(T, Place, TypeInfoCardinal()), ORV_CHAMP(T, EtatLorsDemande, TypeInfoCardinal()),
        ORV_CHAMP(T, DateDemande, TypeInfoDouble()), ORV_CHAMP(T, EtatDemande, TypeInfoCardinal()),
        ORV_CHAMP(T, DateReponse, TypeInfoDouble()), ORV_CHAMP(T, IdentTraiteePar, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentCours, TypeInfoCardinal()), ORV_CHAMP(T, CommentaireDemandeur, TypeInfoString()),
        ORV_CHAMP(T, MotifTransfert, TypeInfoString()), ORV_CHAMP(T, IdentTransfererPar, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetDemandeReservationAvant8_5_0::TypeInfo()
{
    using T = TypeNetDemandeReservationAvant8_5_0;
    // There is no requester kind yet, only the ident of a resource, hence 4 bytes less than the 96
    // of the next layout. The reader fills in the kind itself.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetDemandeReservationAvant8_5_0, 92, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, DureeDemande, TypeInfoCardinal()), ORV_CHAMP(T, IdentRessourceDemandeur, TypeInfoCardinal()),
        ORV_CHAMP(T, DomaineDemande, TypeInfoInt64()), ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()), ORV_CHAMP(T, Effectif, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSite, TypeInfoCardinal()), ORV_CHAMP(T, IdentCalendrier, TypeInfoCardinal()),
        ORV_CHAMP(T, PeriodeCalendrier, TypeInfoCardinal()), ORV_CHAMP(T, Place, TypeInfoCardinal()),
        ORV_CHAMP(T, EtatLorsDemande, TypeInfoCardinal()), ORV_CHAMP(T, DateDemande, TypeInfoDouble()),
        ORV_CHAMP(T, EtatDemande, TypeInfoCardinal()), ORV_CHAMP(T, DateReponse, TypeInfoDouble()),
        ORV_CHAMP(T, IdentTraiteePar, TypeInfoCardinal()), ORV_CHAMP(T, IdentCours, TypeInfoCardinal()),
        ORV_CHAMP(T, CommentaireDemandeur, TypeInfoString()), ORV_CHAMP(T, MotifTransfert, TypeInfoString()),
        ORV_CHAMP(T, IdentTransfererPar, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetDemandeReservationAvant8_0_0::TypeInfo()
{
    using T = TypeNetDemandeReservationAvant8_0_0;
    // The oldest layout has no calendar, comment or transfer fields, and its two states are single
    // bytes rather than cardinals. TraiteePar gets no type info: it holds the bytes of a login,
    // not an ident, and the reader resolves it by itself.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetDemandeReservationAvant8_0_0, 102, ORV_CHAMP(T, Position, TypeInfoInteger()),
        ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentRessourceDemandeur, TypeInfoCardinal()),
        ORV_CHAMP(T, DureeDemande, TypeInfoCardinal()), ORV_CHAMP(T, DomaineDemande, TypeInfoInt64()),
        ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()), ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()),
        ORV_CHAMP(T, Effectif, TypeInfoCardinal()), ORV_CHAMP(T, IdentSite, TypeInfoCardinal()),
        ORV_CHAMP(T, Place, TypeInfoCardinal()), ORV_CHAMP(T, EtatLorsDemande, TypeInfoByte()),
        ORV_CHAMP(T, DateDemande, TypeInfoDouble()), ORV_CHAMP(T, EtatDemande, TypeInfoByte()),
        ORV_CHAMP(T, DateReponse, TypeInfoDouble()), ORV_CHAMP(T, TraiteePar, nullptr),
        ORV_CHAMP(T, IdentCours, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetDemandeReservationHistoriqueCours::TypeInfo()
{
    using T = TypeNetDemandeReservationHistoriqueCours;
    // Five cardinals of 4 bytes each, 20 in all. These are the values that older request layouts
    // kept in the request record.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetDemandeReservationHistoriqueCours, 20, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, DureeDemande, TypeInfoCardinal()), ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()), ORV_CHAMP(T, Place, TypeInfoCardinal()));
    return &ti;
}

void EnregistrerDispositionsDemandesReservation()
{
    // Each size must agree with the one given in the matching TypeInfo above. The three layouts
    // with string fields are registered field by field, the 102-byte one, which has none, as raw,
    // and the history one for both codings.
    EnregistrerDispositionNet<TypeNetDemandeReservation>(TypeEreDisposition::edChampParChamp, 100);
    EnregistrerDispositionNet<TypeNetDemandeReservationAvant9_0_0>(TypeEreDisposition::edChampParChamp, 96);
    EnregistrerDispositionNet<TypeNetDemandeReservationAvant8_5_0>(TypeEreDisposition::edChampParChamp, 92);
    EnregistrerDispositionNet<TypeNetDemandeReservationAvant8_0_0>(TypeEreDisposition::edBrute, 102);
    EnregistrerDispositionNet<TypeNetDemandeReservationHistoriqueCours>(TypeEreDisposition::edLesDeux, 20);
}

// --- the part shared by the layouts ----------------------------------------------------------------

namespace {

template <class E>
E OctetBas(uint32_t AValeur)
{
    // Keeps the lowest byte of a stored cardinal, so 0x0102 becomes 2. The result is not compared
    // with the enumerators of E, so a caller that depends on a known value has to test it.
    return static_cast<E>(uint8_t(AValeur & 0xFFu));
}

// An ident translated without error: 0 for 0 and for an ident naming nothing.
uint32_t IdentEnNumeroSansErreur(const TXiClientServeur_* ATable, uint32_t AIdent)
{
    // A missing table and ident 0 are answered without a lookup. As no error object is passed, a
    // link that no longer leads anywhere simply becomes 0 and does not affect the outcome of
    // reading the article.
    return ATable && AIdent != 0 ? ATable->IdentEnNumero(AIdent) : 0;
}

} // namespace

template <class TypeNet>
IPtr<IErreur> TNetDemandeReservation_Base<TypeNet>::SerialiserArticle(const TypeDemandeReservation&, TypeNet&,
                                                                      uint32_t, TypeNetCommande)
{
    // Reached for the older layouts, which do not override it; TNetDemandeReservation does.
    // Converting a base therefore means reading with an old class and writing with the current
    // one.
    throw EInvalidOperation(stockagereservations::MsgAncienneDispositionDemande);
}

template <class TypeNet>
IPtr<IErreur> TNetDemandeReservation_Base<TypeNet>::AbandonnerDemandeEnAttenteSansCours(const TypeDemandeReservation& X)
{
    // Both fields must already be set in X when this is called. An empty result tells the reader
    // to carry on, either because the request is not waiting or because it has a course.
    if (X.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente || X.NumeroCours != 0)
        return {};
    // Every request dropped is reported, whether a room relation names it or not.
    NoterRaisonConvertionDemandeReservation(
        this->Convertisseurs(), TypeConvertionDemandeReservationAvant900::calDemandeAvecPasDeCoursAssocieAvant900);
    // The caller returns this error as its own result, which is how the article comes to be
    // abandoned rather than stored with course 0.
    return IPtr<IErreur>(CreerPartage<TErreurAbandonLectureArticle>(stockagereservations::MsgDemandeEnAttenteSansCours));
}

template <class TypeNet>
void TNetDemandeReservation_Base<TypeNet>::CreerHistorique(TypeDemandeReservation& X, uint32_t ADuree,
                                                           uint32_t ANumeroMatiere, uint32_t ANumeroTypologie,
                                                           uint32_t APlace)
{
    // Cleared first, so a waiting request leaves with no history whatever X held before.
    // EtatDemande must be set beforehand, since it alone decides between the two cases.
    X.HistoriqueCours = 0;
    if (X.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAttente)
        return;
    // The service creates the article and gives back its number. Subject comes before course type
    // in the arguments; both are plain uint32_t, so swapping them would compile without a word.
    X.HistoriqueCours = DonnerServiceDemandeReservation(this->BaseXi()->ListeProxies())
                            ->CreerHistoriqueCours(ADuree, ANumeroMatiere, ANumeroTypologie, APlace);
}

// The member templates are defined in this source file, so each layout that uses the base class
// needs its instantiation here. A new layout without one would fail at link time.
template class TNetDemandeReservation_Base<TypeNetDemandeReservation>;
template class TNetDemandeReservation_Base<TypeNetDemandeReservationAvant9_0_0>;
template class TNetDemandeReservation_Base<TypeNetDemandeReservationAvant8_5_0>;
template class TNetDemandeReservation_Base<TypeNetDemandeReservationAvant8_0_0>;

// --- current layout -------------------------------------------------------------------------------

IPtr<IErreur> TNetDemandeReservation::DeserialiserArticle(const TypeNetDemandeReservation& N, TypeDemandeReservation& X,
                                                          TypeNetCommande ACommande)
{
    // The lookups that receive erreur report through it and reading goes on after each of them, so
    // the article is filled in completely before the result is returned.
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    X.GenreDemandeur = OctetBas<TypeDemandeurDemandeReservation>(N.GenreDemandeur);
    // The full 32-bit kind is compared here, not its low byte. The kind selects the table in which
    // the ident is looked up, and for a value that is neither of the two the requester stays 0.
    X.NumeroDemandeur = 0;
    if (N.GenreDemandeur == uint32_t(TypeDemandeurDemandeReservation::ddrProfesseur))
        X.NumeroDemandeur = IdentEnNumero(TableDeBase<TXiRessource>(b), N.IdentNumeroDemandeur, true, erreur);
    else if (N.GenreDemandeur == uint32_t(TypeDemandeurDemandeReservation::ddrUtilisateur))
        X.NumeroDemandeur = IdentEnNumero(TableDeBase<TXiCopieUtilisateur>(b), N.IdentNumeroDemandeur, true, erreur);
    X.DomaineDemande = TypeDomaine(N.DomaineDemande);
    X.Effectif = N.Effectif;
    X.NumeroSite = IdentEnNumero(TableDeBase<TXiSite>(b), N.IdentSite, false, erreur);
    X.NumeroCalendrier = IdentEnNumero(TableDeBase<TXiCalendrier>(b), N.IdentCalendrier, false, erreur);
    X.PeriodeCalendrier = OctetBas<TypeGenreCalendrier>(N.PeriodeCalendrier);
    X.EtatLorsDemande = OctetBas<TypeEtatLorsDemande>(N.EtatLorsDemande);
    X.EtatDemande = OctetBas<TypeEtatDemandeReservation>(N.EtatDemande);
    X.DateDemande = N.DateDemande;
    X.DateReponse = N.DateReponse;
    X.NumeroCours = IdentEnNumero(TableDeBase<TXiCours>(b), N.IdentCours, false, erreur);
    // The user who handled the request, like the one who transferred it further down, may have
    // disappeared from the base: the number then becomes 0 and no error is raised.
    X.TraiteePar = IdentEnNumeroSansErreur(TableDeBase<TXiCopieUtilisateur>(b), N.IdentTraiteePar);
    X.CommentaireDemandeur = N.CommentaireDemandeur;
    X.MotifTransfert = N.MotifTransfert;
    X.TransfererPar = IdentEnNumeroSansErreur(TableDeBase<TXiCopieUtilisateur>(b), N.IdentTransfererPar);
    // The mark is only ever raised here; for other commands X keeps the value it came with.
    if (ACommande == TypeNetCommande::C)
        X.EstExtrait = true;
    // The current layout already names its history article, so none is created. An ident that
    // leads nowhere gives 0, again without an error.
    X.HistoriqueCours =
        IdentEnNumeroSansErreur(TableDeBase<TXiDemandeReservationHistoriqueCours>(b), N.IdentHistoriqueCours);
    return erreur;
}

IPtr<IErreur> TNetDemandeReservation::SerialiserArticle(const TypeDemandeReservation& X, TypeNetDemandeReservation& N,
                                                        uint32_t, TypeNetCommande)
{
    // The mirror of DeserialiserArticle: numbers become idents again, and erreur goes through the
    // successive lookups while the remaining fields are still written.
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    N.Ident = X.Ident;
    N.GenreDemandeur = uint32_t(X.GenreDemandeur);
    // The ident alone does not say which table it belongs to. It has to be taken from the table
    // that GenreDemandeur selects on reading, or it would come back as another person.
    if (X.GenreDemandeur == TypeDemandeurDemandeReservation::ddrProfesseur)
        N.IdentNumeroDemandeur = NumeroEnIdent(TableDeBase<TXiRessource>(b), X.NumeroDemandeur, true, erreur);
    else if (X.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur)
        N.IdentNumeroDemandeur = NumeroEnIdent(TableDeBase<TXiCopieUtilisateur>(b), X.NumeroDemandeur, true, erreur);
    N.DomaineDemande = X.DomaineDemande.FValeur;
    N.Effectif = X.Effectif;
    N.IdentSite = NumeroEnIdent(TableDeBase<TXiSite>(b), X.NumeroSite, false, erreur);
    N.IdentCalendrier = NumeroEnIdent(TableDeBase<TXiCalendrier>(b), X.NumeroCalendrier, false, erreur);
    N.PeriodeCalendrier = uint32_t(X.PeriodeCalendrier);
    N.EtatLorsDemande = uint32_t(X.EtatLorsDemande);
    N.EtatDemande = uint32_t(X.EtatDemande);
    N.DateDemande = X.DateDemande;
    N.DateReponse = X.DateReponse;
    N.IdentCours = NumeroEnIdent(TableDeBase<TXiCours>(b), X.NumeroCours, false, erreur);
    // Unlike on reading, the lookups of the two users and of the history take part in erreur here.
    N.IdentTraiteePar = NumeroEnIdent(TableDeBase<TXiCopieUtilisateur>(b), X.TraiteePar, false, erreur);
    N.IdentTransfererPar = NumeroEnIdent(TableDeBase<TXiCopieUtilisateur>(b), X.TransfererPar, false, erreur);
    N.IdentHistoriqueCours =
        NumeroEnIdent(TableDeBase<TXiDemandeReservationHistoriqueCours>(b), X.HistoriqueCours, false, erreur);
    N.CommentaireDemandeur = X.CommentaireDemandeur;
    N.MotifTransfert = X.MotifTransfert;
    return erreur;
}

namespace {

QString TexteGenreDemandeur(uint32_t AValeur)
{
    // The export stores the enumerator's name instead of its number. A number without a name gives
    // a null string, here and in the two functions below.
    switch (AValeur) {
    case 0:
        return QStringLiteral("ddrProfesseur");
    case 1:
        return QStringLiteral("ddrUtilisateur");
    default:
        return QString();
    }
}

QString TexteEtatLorsDemande(uint32_t AValeur)
{
    switch (AValeur) {
    case 0:
        return QStringLiteral("eld_Libre");
    case 1:
        return QStringLiteral("eld_Problemes");
    default:
        return QString();
    }
}

QString TexteEtatDemande(uint32_t AValeur)
{
    // The position in the table is the stored state, so 2 gives "tdrDemandeValidee". The bound of
    // 4 in the test must follow the number of entries.
    static const char* const textes[] = {"tdrDemandeAttente", "tdrDemandeAnnulee", "tdrDemandeValidee",
                                         "tdrDemandeRefusee"};
    return AValeur < 4 ? QString::fromLatin1(textes[AValeur]) : QString();
}

} // namespace

bool TNetDemandeReservation::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The column names are repeated in GetValeursStructureNet, which looks its fields up by name;
    // a rename has to be made in both places.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_DEMANDERESERVATION"),
                             QStringLiteral("ORV_DEMANDERESERVATION"));
    s.Chaine(QStringLiteral("GENREDEMANDEUR"), 50);
    // The requester's table depends on its kind: no foreign key.
    s.Reference(QStringLiteral("IDENTRESSOURCEDEMANDEUR"), true);
    s.Cardinal(QStringLiteral("DUREEDEMANDE"));
    AInfos->AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINEDEMANDE")));
    s.Reference(QStringLiteral("IDENTTYPOLOGIE"), false, QStringLiteral("FK_DEMANDERESERVATIONTYPO"),
                QStringLiteral("TXiTypologieCours"));
    s.Reference(QStringLiteral("IDENTMATIERE"), false, QStringLiteral("FK_DEMANDERESERVATIONMATIERE"),
                QStringLiteral("TXiMatiere"));
    s.Cardinal(QStringLiteral("EFFECTIF"));
    s.Reference(QStringLiteral("IDENTSITE"), false, QStringLiteral("FK_DEMANDERESERVATIONSITE"), QStringLiteral("TXiSite"));
    // This field, the two users and the history are kept in variables because their foreign keys
    // are added separately, once the columns have been declared.
    TStructureChamp* calendrier = s.Reference(QStringLiteral("IDENTCALENDRIER"), false);
    s.Chaine(QStringLiteral("PERIODECALENDRIER"), 50);
    s.Chaine(QStringLiteral("ETATLORSDEMANDE"), 50);
    s.Date(QStringLiteral("DATEDEMANDE"));
    s.Chaine(QStringLiteral("ETATDEMANDE"), 50);
    s.Date(QStringLiteral("DATEREPONSE"));
    TStructureChamp* traiteePar = s.Reference(QStringLiteral("IDENTTRAITEEPAR"), false);
    s.Reference(QStringLiteral("IDENTCOURS"), false, QStringLiteral("FK_DEMANDERESERVATIONCOURS"), QStringLiteral("TXiCours"));
    s.Reference(QStringLiteral("IDENTRELATIONCOURS"), false, QStringLiteral("FK_DEMANDERESERVRELATIONCOURS"),
                QStringLiteral("TXiRelationCours"));
    s.Chaine(QStringLiteral("OBJET"), 50);
    s.Chaine(QStringLiteral("COMMENTAIREDEMANDEUR"), 255);
    s.Chaine(QStringLiteral("MOTIFTRANSFERT"), 255);
    TStructureChamp* transfererPar = s.Reference(QStringLiteral("IDENTTRANSFERERPAR"), false);
    // The spelling of this column name is the one GetValeursStructureNet uses too, so both must
    // stay alike.
    TStructureChamp* historique = s.Reference(QStringLiteral("IDENTDEMRESHITOCOURS"), false);
    s.CleEtrangere(QStringLiteral("FK_DEMANDERESERVTRAITEEPAR"), traiteePar, QStringLiteral("TXiCopieUtilisateur"));
    s.CleEtrangere(QStringLiteral("FK_DEMANDERESERVTRANSFERPAR"), transfererPar, QStringLiteral("TXiCopieUtilisateur"));
    s.CleEtrangere(QStringLiteral("FK_DEMANDERESERVCALENDRIER"), calendrier, QStringLiteral("TXiCalendrier"));
    s.CleEtrangere(QStringLiteral("FK_DEMANDERESERVHISTOCOURS"), historique,
                   QStringLiteral("TXiDemandeReservationHistoriqueCours"));
    return true;
}

void TNetDemandeReservation::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                    const TypeNetDemandeReservation& N)
{
    // Takes the values straight from the stored record, so the links are exported as idents and
    // need no lookup in the tables.
    auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QString::fromLatin1(ANom)); };
    champ("IDENT")->SetValeur(N.Ident);
    champ("GENREDEMANDEUR")->SetValeur(TexteGenreDemandeur(N.GenreDemandeur));
    // Despite its name, the column holds the ident of a user copy when GENREDEMANDEUR is
    // "ddrUtilisateur"; the two columns have to be read together.
    champ("IDENTRESSOURCEDEMANDEUR")->SetValeur(N.IdentNumeroDemandeur);
    champ("DUREEDEMANDE")->SetValeur(N.DureeDemande);
    champ("DOMAINEDEMANDE")->SetValeur(TypeDomaine(N.DomaineDemande));
    champ("IDENTTYPOLOGIE")->SetValeur(N.IdentTypologie);
    champ("IDENTMATIERE")->SetValeur(N.IdentMatiere);
    // The head-count is exported: the column was declared for it.
    champ("EFFECTIF")->SetValeur(N.Effectif);
    champ("IDENTSITE")->SetValeur(N.IdentSite);
    champ("IDENTCALENDRIER")->SetValeur(N.IdentCalendrier);
    // Stored periods count from 0 and names from 1: 0 gives "gcP1" and 4 gives "gcP5", while 5 and
    // above give a null string.
    champ("PERIODECALENDRIER")
        ->SetValeur(N.PeriodeCalendrier < 5 ? QStringLiteral("gcP%1").arg(N.PeriodeCalendrier + 1) : QString());
    champ("ETATLORSDEMANDE")->SetValeur(TexteEtatLorsDemande(N.EtatLorsDemande));
    champ("DATEDEMANDE")->SetValeur(N.DateDemande);
    champ("ETATDEMANDE")->SetValeur(TexteEtatDemande(N.EtatDemande));
    champ("DATEREPONSE")->SetValeur(N.DateReponse);
    champ("IDENTTRAITEEPAR")->SetValeur(N.IdentTraiteePar);
    champ("IDENTCOURS")->SetValeur(N.IdentCours);
    champ("IDENTRELATIONCOURS")->SetValeur(N.IdentRelationCours);
    champ("COMMENTAIREDEMANDEUR")->SetValeur(N.CommentaireDemandeur);
    champ("MOTIFTRANSFERT")->SetValeur(N.MotifTransfert);
    champ("IDENTTRANSFERERPAR")->SetValeur(N.IdentTransfererPar);
    champ("IDENTDEMRESHITOCOURS")->SetValeur(N.IdentHistoriqueCours);
}

// --- older layouts ---------------------------------------------------------------------------------

IPtr<IErreur> TNetDemandeReservationAvant9_0_0::DeserialiserArticle(const TypeNetDemandeReservationAvant9_0_0& N,
                                                                    TypeDemandeReservation& X,
                                                                    TypeNetCommande ACommande)
{
    // The common fields are read as in the current layout. What differs is the end: the request
    // may be abandoned, and its duration, subject, course type and place move to a history
    // article.
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    X.GenreDemandeur = OctetBas<TypeDemandeurDemandeReservation>(N.GenreDemandeur);
    X.NumeroDemandeur = 0;
    if (N.GenreDemandeur == uint32_t(TypeDemandeurDemandeReservation::ddrProfesseur))
        X.NumeroDemandeur = IdentEnNumero(TableDeBase<TXiRessource>(b), N.IdentNumeroDemandeur, true, erreur);
    else if (N.GenreDemandeur == uint32_t(TypeDemandeurDemandeReservation::ddrUtilisateur))
        X.NumeroDemandeur = IdentEnNumero(TableDeBase<TXiCopieUtilisateur>(b), N.IdentNumeroDemandeur, true, erreur);
    X.DomaineDemande = TypeDomaine(N.DomaineDemande);
    X.Effectif = N.Effectif;
    X.NumeroSite = IdentEnNumero(TableDeBase<TXiSite>(b), N.IdentSite, false, erreur);
    X.NumeroCalendrier = IdentEnNumero(TableDeBase<TXiCalendrier>(b), N.IdentCalendrier, false, erreur);
    X.PeriodeCalendrier = OctetBas<TypeGenreCalendrier>(N.PeriodeCalendrier);
    X.EtatLorsDemande = OctetBas<TypeEtatLorsDemande>(N.EtatLorsDemande);
    X.EtatDemande = OctetBas<TypeEtatDemandeReservation>(N.EtatDemande);
    X.DateDemande = N.DateDemande;
    X.DateReponse = N.DateReponse;
    X.NumeroCours = IdentEnNumero(TableDeBase<TXiCours>(b), N.IdentCours, false, erreur);
    X.TraiteePar = IdentEnNumeroSansErreur(TableDeBase<TXiCopieUtilisateur>(b), N.IdentTraiteePar);
    X.CommentaireDemandeur = N.CommentaireDemandeur;
    X.MotifTransfert = N.MotifTransfert;
    X.TransfererPar = IdentEnNumeroSansErreur(TableDeBase<TXiCopieUtilisateur>(b), N.IdentTransfererPar);
    if (ACommande == TypeNetCommande::C)
        X.EstExtrait = true;
    // Relies on EtatDemande and NumeroCours, both set above. The abandon error is returned in
    // place of anything erreur has gathered, and the subject and course type are not looked up at
    // all.
    if (IPtr<IErreur> abandon = AbandonnerDemandeEnAttenteSansCours(X))
        return abandon;
    // The course type and the subject fall back to the blank ones when they are gone.
    auto* types = TableDeBase<TXiTypologieCours>(b);
    auto* matieres = TableDeBase<TXiMatiere>(b);
    // Looked up without error so that a lost course type can be replaced. Three cases result: a
    // found ident gives its number, a stored ident that leads nowhere gives FNumeroTypologieAucun,
    // and a stored 0 stays 0.
    uint32_t typologie = IdentEnNumeroSansErreur(types, N.IdentTypologie);
    if (typologie == 0 && N.IdentTypologie != 0 && types)
        typologie = types->FNumeroTypologieAucun;
    // The subject follows the same rule, with FNumeroArticleVide as its replacement. Without the
    // table the number stays 0.
    uint32_t matiere = IdentEnNumeroSansErreur(matieres, N.IdentMatiere);
    if (matiere == 0 && N.IdentMatiere != 0 && matieres)
        matiere = matieres->FNumeroArticleVide;
    // Comes last because it creates an article in another table: a request abandoned above must
    // not reach it.
    CreerHistorique(X, N.DureeDemande, matiere, typologie, N.Place);
    return erreur;
}

IPtr<IErreur> TNetDemandeReservationAvant8_5_0::DeserialiserArticle(const TypeNetDemandeReservationAvant8_5_0& N,
                                                                    TypeDemandeReservation& X,
                                                                    TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // This layout stores only a resource ident, so each requester is taken as a ddrProfesseur and
    // looked up among the resources.
    X.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    X.NumeroDemandeur = IdentEnNumero(TableDeBase<TXiRessource>(b), N.IdentRessourceDemandeur, true, erreur);
    X.DomaineDemande = TypeDomaine(N.DomaineDemande);
    X.Effectif = N.Effectif;
    X.NumeroSite = IdentEnNumero(TableDeBase<TXiSite>(b), N.IdentSite, false, erreur);
    X.NumeroCalendrier = IdentEnNumero(TableDeBase<TXiCalendrier>(b), N.IdentCalendrier, false, erreur);
    X.PeriodeCalendrier = OctetBas<TypeGenreCalendrier>(N.PeriodeCalendrier);
    X.EtatLorsDemande = OctetBas<TypeEtatLorsDemande>(N.EtatLorsDemande);
    X.EtatDemande = OctetBas<TypeEtatDemandeReservation>(N.EtatDemande);
    X.DateDemande = N.DateDemande;
    X.DateReponse = N.DateReponse;
    X.NumeroCours = IdentEnNumero(TableDeBase<TXiCours>(b), N.IdentCours, false, erreur);
    X.TraiteePar = IdentEnNumeroSansErreur(TableDeBase<TXiCopieUtilisateur>(b), N.IdentTraiteePar);
    X.CommentaireDemandeur = N.CommentaireDemandeur;
    X.MotifTransfert = N.MotifTransfert;
    X.TransfererPar = IdentEnNumeroSansErreur(TableDeBase<TXiCopieUtilisateur>(b), N.IdentTransfererPar);
    if (ACommande == TypeNetCommande::C)
        X.EstExtrait = true;
    // As in the later layout, this stands after the state and the course have been read and before
    // any history can be created.
    if (IPtr<IErreur> abandon = AbandonnerDemandeEnAttenteSansCours(X))
        return abandon;
    // Here a subject or course type that cannot be found is reported through erreur, with no
    // fall-back to the blank articles as in the 9.0.0 reader.
    const uint32_t matiere = IdentEnNumero(TableDeBase<TXiMatiere>(b), N.IdentMatiere, false, erreur);
    const uint32_t typologie = IdentEnNumero(TableDeBase<TXiTypologieCours>(b), N.IdentTypologie, false, erreur);
    CreerHistorique(X, N.DureeDemande, matiere, typologie, N.Place);
    return erreur;
}

IPtr<IErreur> TNetDemandeReservationAvant8_0_0::DeserialiserArticle(const TypeNetDemandeReservationAvant8_0_0& N,
                                                                    TypeDemandeReservation& X,
                                                                    TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    X.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    X.NumeroDemandeur = IdentEnNumero(TableDeBase<TXiRessource>(b), N.IdentRessourceDemandeur, true, erreur);
    X.DomaineDemande = TypeDomaine(N.DomaineDemande);
    X.Effectif = N.Effectif;
    X.NumeroSite = IdentEnNumero(TableDeBase<TXiSite>(b), N.IdentSite, false, erreur);
    // The record has no calendar, so the request gets none and the first period.
    X.NumeroCalendrier = 0;
    X.PeriodeCalendrier = TypeGenreCalendrier::P1;
    // The states are already single bytes in this layout, so they are converted directly, without
    // OctetBas.
    X.EtatLorsDemande = static_cast<TypeEtatLorsDemande>(N.EtatLorsDemande);
    X.EtatDemande = static_cast<TypeEtatDemandeReservation>(N.EtatDemande);
    X.DateDemande = N.DateDemande;
    X.DateReponse = N.DateReponse;
    X.NumeroCours = IdentEnNumero(TableDeBase<TXiCours>(b), N.IdentCours, false, erreur);
    X.TraiteePar = 0;
    // Only an accepted or refused request looks up who handled it; a waiting or cancelled one
    // keeps 0. EtatDemande must therefore be read before this test.
    if (X.EtatDemande == TypeEtatDemandeReservation::tdrDemandeValidee ||
        X.EtatDemande == TypeEtatDemandeReservation::tdrDemandeRefusee) {
        uint8_t login[TailleLoginAncien];
        // The old login takes a fixed number of bytes. They are copied out of the record into a
        // local array, from which the matching user copy is found.
        std::copy_n(N.TraiteePar, TailleLoginAncien, login);
        X.TraiteePar = CopieUtilisateurDeLoginAncien(b, login);
    }
    // The record has neither comment nor transfer, so these fields are emptied explicitly and
    // nothing left in X from before can pass for stored data.
    X.CommentaireDemandeur.clear();
    X.MotifTransfert.clear();
    X.TransfererPar = 0;
    if (ACommande == TypeNetCommande::C)
        X.EstExtrait = true;
    if (IPtr<IErreur> abandon = AbandonnerDemandeEnAttenteSansCours(X))
        return abandon;
    const uint32_t matiere = IdentEnNumero(TableDeBase<TXiMatiere>(b), N.IdentMatiere, false, erreur);
    const uint32_t typologie = IdentEnNumero(TableDeBase<TXiTypologieCours>(b), N.IdentTypologie, false, erreur);
    // N.Place is passed on as stored, with no translation to another grid at this point.
    CreerHistorique(X, N.DureeDemande, matiere, typologie, N.Place);
    return erreur;
}

// --- course histories -------------------------------------------------------------------------------

void TraduireDemandeReservationHistoriqueCours(TypeDemandeReservationHistoriqueCours& AHistorique,
                                               uint32_t AAnciennesPlacesParHeure, uint32_t AAnciennesPlacesParJour,
                                               const TJoursOuvres& AAnciensJoursOuvres,
                                               uint32_t ANouvellesPlacesParHeure, uint32_t ANouvellesPlacesParJour,
                                               const TJoursOuvres& ANouveauxJoursOuvres)
{
    // Both old values serve as divisors below. If either is 0 the history is left entirely
    // unchanged.
    if (AAnciennesPlacesParHeure == 0 || AAnciennesPlacesParJour == 0)
        return;
    // The duration is scaled by the ratio of places per hour: 3 places at 2 per hour become 4 * 3
    // / 2 = 6 places at 4 per hour. The product is made in 64 bits so it cannot overflow, and the
    // division rounds down. It comes before the place because the end-of-day test needs the new
    // duration.
    AHistorique.DureeDemande = uint32_t(uint64_t(ANouvellesPlacesParHeure) * AHistorique.DureeDemande /
                                        AAnciennesPlacesParHeure);
    // A history without a valid slot keeps its marker, but its duration has been converted by now.
    // Splitting the marker into a day and an hour would give a meaningless slot.
    if (!TXiDemandeReservationHistoriqueCours::EstUnCreneauValide(AHistorique.Place))
        return;
    // A place counts through the days of the grid one after the other: with 20 places a day, place
    // 45 is place 5 of day 2, counting from 0.
    const uint32_t ancienJour = AHistorique.Place / AAnciennesPlacesParJour;
    const TypeJourOV jour = AAnciensJoursOuvres.IJourDansLaGrilleEnIJourOV(int32_t(ancienJour));
    // The change of grid goes through the real weekday, since the same day index may mean
    // different weekdays when the worked days differ.
    if (ANouveauxJoursOuvres.EstUnJourOuvre(jour)) {
        const uint32_t nouveauJour = uint32_t(ANouveauxJoursOuvres.IJourOVEnIJourDansLaGrille(jour, JourLundi));
        // The position within the day is scaled like the duration: place 5 at 2 per hour gives 4 *
        // 5 / 2 = 10 at 4 per hour. With a duration of 6 and 40 places in the new day, 10 + 6
        // fits; starting at 36 it would end at 42 and be turned down.
        const uint32_t placeHeure = uint32_t(uint64_t(ANouvellesPlacesParHeure) *
                                             (AHistorique.Place % AAnciennesPlacesParJour) / AAnciennesPlacesParHeure);
        // The course must end within the new day (a history without duration takes one place).
        if (uint64_t(placeHeure) + std::max<uint32_t>(AHistorique.DureeDemande, 1) <= ANouvellesPlacesParJour) {
            // Following the same example, day 2 of the new grid gives 10 + 2 * 40 = 90.
            AHistorique.Place = placeHeure + nouveauJour * ANouvellesPlacesParJour;
            return;
        }
    }
    // Reached when the weekday is no longer worked or the course would run past the end of the
    // day. The duration stays converted; only the slot is lost.
    AHistorique.Place = TXiDemandeReservationHistoriqueCours::ValeurCreneauInvalide();
}

IPtr<IErreur> TNetDemandeReservationHistoriqueCours::DeserialiserArticle(const TypeNetDemandeReservationHistoriqueCours& N,
                                                                         TypeDemandeReservationHistoriqueCours& X,
                                                                         TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    X.DureeDemande = N.DureeDemande;
    // The place is first taken as stored; outside a grid conversion that is its final value.
    X.Place = N.Place;
    X.NumeroTypologie = IdentEnNumero(TableDeBase<TXiTypologieCours>(b), N.IdentTypologie, false, erreur);
    X.NumeroMatiere = IdentEnNumero(TableDeBase<TXiMatiere>(b), N.IdentMatiere, false, erreur);
    TNetBase* netBase = NetBaseXi();
    // Places depend on the grid, so they are translated only while the base is converting its
    // timetable grid. Doing it on an ordinary read would shift places that are already right.
    if (!netBase || !netBase->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire))
        return erreur;
    const TConversionGrilleHoraire& conversion = ConversionGrilleHoraire();
    // The old grid comes from the conversion under way and the new one from the base's time
    // settings. Without those settings there is nothing to convert to, and the stored values are
    // kept.
    const TParametresTemps* temps = ParametresTempsDeBase(b);
    if (!temps)
        return erreur;
    // The old grid's three values come first, then the new grid's in the same order; both groups
    // have the same types, so an exchange would go unnoticed and convert the wrong way.
    TraduireDemandeReservationHistoriqueCours(X, conversion.AnciennesPlacesParHeure, conversion.AnciennesPlacesParJour,
                                              conversion.AnciensJoursOuvres, temps->PlacesParHeure(),
                                              temps->PlacesParJour(), temps->JoursOuvres());
    return erreur;
}

IPtr<IErreur> TNetDemandeReservationHistoriqueCours::SerialiserArticle(const TypeDemandeReservationHistoriqueCours& X,
                                                                       TypeNetDemandeReservationHistoriqueCours& N,
                                                                       uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    N.Ident = X.Ident;
    N.DureeDemande = X.DureeDemande;
    N.IdentTypologie = NumeroEnIdent(TableDeBase<TXiTypologieCours>(b), X.NumeroTypologie, false, erreur);
    N.IdentMatiere = NumeroEnIdent(TableDeBase<TXiMatiere>(b), X.NumeroMatiere, false, erreur);
    // Written as it stands: by the time an article is in the table its place is expressed in the
    // current grid or is the invalid marker.
    N.Place = X.Place;
    return erreur;
}

bool TNetDemandeReservationHistoriqueCours::GetInfosStructure(TAssociationStringObject& AStructures,
                                                              TStructureTable* AInfos)
{
    // Only two of the columns are links, to the course type and the subject. The requests refer to
    // this table through IDENTDEMRESHITOCOURS, not the other way round.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_DEMANDERESERVATIONHISCOURS"),
                             QStringLiteral("ORV_DEMANDERESERVATIONHIS"));
    s.Cardinal(QStringLiteral("DUREEDEMANDE"));
    s.Reference(QStringLiteral("IDENTTYPOLOGIE"), false, QStringLiteral("FK_DEMANDEHISTORIQUETYPO"),
                QStringLiteral("TXiTypologieCours"));
    s.Reference(QStringLiteral("IDENTMATIERE"), false, QStringLiteral("FK_DEMANDEHISTORIQUEMATIERE"),
                QStringLiteral("TXiMatiere"));
    s.Cardinal(QStringLiteral("PLACE"));
    return true;
}

void TNetDemandeReservationHistoriqueCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                                   const TypeNetDemandeReservationHistoriqueCours& N)
{
    // The casts hand SetValeur temporary copies, so it is not bound to the fields of the stored
    // record.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("DUREEDEMANDE"))->SetValeur(uint32_t(N.DureeDemande));
    AChamps.GetChamp(QStringLiteral("IDENTTYPOLOGIE"))->SetValeur(uint32_t(N.IdentTypologie));
    AChamps.GetChamp(QStringLiteral("IDENTMATIERE"))->SetValeur(uint32_t(N.IdentMatiere));
    AChamps.GetChamp(QStringLiteral("PLACE"))->SetValeur(uint32_t(N.Place));
}

// --- registrations ----------------------------------------------------------------------------------

TypeEnregistrementNetXi EnregistrementDemandeReservationHistoriqueCours()
{
    // Histories are registered from 8.0.99, the version at which the last of the older request
    // layouts ends. Requests from before that have no stored history, which is why their readers
    // create one.
    return {QStringLiteral("DEMRESHISTORIQUECOURS"),
            QStringLiteral(".RSA"),
            false,
            MetaClasseDe<TXiDemandeReservationHistoriqueCours>(),
            {8, 0, 99, 0},
            {},
            &FabriqueNetXi<TNetDemandeReservationHistoriqueCours>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementDemandeReservation()
{
    // The older layouts are listed by rising version bound, each with the factory of its reader:
    // 8.0.3 lies after 7.0.99 and before 8.0.5, in the range of TNetDemandeReservationAvant8_5_0.
    // Past the last bound the current class applies. A new bound has to keep this order.
    return {QStringLiteral("DEMRESERVATION"),
            QStringLiteral(".RSA"),
            false,
            MetaClasseDe<TXiDemandeReservation>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetDemandeReservationAvant8_0_0>},
             {8, 0, 5, &FabriqueNetXi<TNetDemandeReservationAvant8_5_0>},
             {8, 0, 99, &FabriqueNetXi<TNetDemandeReservationAvant9_0_0>}},
            &FabriqueNetXi<TNetDemandeReservation>,
            nullptr};
}

// The meta-classes of the classes of NetDemandeReservation.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetDemandeReservation, TNetDemandeReservation_Base)
ORV_META_CLASSE_DEFINIE(TNetDemandeReservationAvant9_0_0, TNetDemandeReservation_Base)
ORV_META_CLASSE_DEFINIE(TNetDemandeReservationAvant8_5_0, TNetDemandeReservation_Base)
ORV_META_CLASSE_DEFINIE(TNetDemandeReservationAvant8_0_0, TNetDemandeReservation_Base)
ORV_META_CLASSE_DEFINIE(TNetDemandeReservationHistoriqueCours, TNetXiOVType)

} // namespace orv
