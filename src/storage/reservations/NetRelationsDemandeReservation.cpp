/*
 * Converts the relations of reservation requests between fixed-size stored records and in-memory
 * articles. Reading turns each stored ident into a number in another table of the same base, and
 * writing does the reverse, so the tables pointed to must already be filled when these relations
 * are read. The same records also feed a relational description, in which one method declares the
 * columns and another fills them by name. Older layouts have their own record types and readers,
 * and the registration functions at the end tie them to versions and factories. Old room relations
 * take a longer path, which can drop a row or pass its resource to the course history.
 */
#include "storage/reservations/NetRelationsDemandeReservation.h"

#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "storage/base/ErreurAbandonLectureArticle.h"
#include "storage/cours/TablesNet.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/reservations/ConvertionDemandeReservationAvant900.h"
#include "storage/reservations/Messages.h"
#include "timetable/tables/EtatRessourceDemande.h"
#include "timetable/tables/SousFamille.h"
#include "values/types/DescripteurType.h"

namespace orv {

// --- layouts -------------------------------------------------------------------------------------

const TTypeInfo* TypeNetRelationDemandeReservationDestinataire::TypeInfo()
{
    using T = TypeNetRelationDemandeReservationDestinataire;
    // The 13 bytes are two 4-byte idents plus 5 bytes for the recipient, with no padding, so the
    // size must change along with any field. The local static is built on the first call and lives
    // until the program ends, which keeps the returned pointer valid.
    static const TTypeInfo ti = ORV_RECORD(TypeNetRelationDemandeReservationDestinataire, 13,
                                           ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentDemandeReservation, TypeInfoCardinal()),
                                           ORV_CHAMP(T, NetDestinataire, TypeNetAdministre::TypeInfo()));
    return &ti;
}

// Older recipient layout: a leading Position, the same two idents, and the recipient in its ANSI
// form, which takes the remaining 37 bytes (49 - 3 x 4). The reader of this layout does not use
// Position.
const TTypeInfo* TypeNetRelationDemandeReservationDestinataireAvant8_0_0::TypeInfo()
{
    using T = TypeNetRelationDemandeReservationDestinataireAvant8_0_0;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationDemandeReservationDestinataireAvant8_0_0, 49, ORV_CHAMP(T, Position, TypeInfoInteger()),
        ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentDemandeReservation, TypeInfoCardinal()),
        ORV_CHAMP(T, NetDestinataire, TypeNetAdministreAnsi::TypeInfo()));
    return &ti;
}

namespace {

// Builds the description shared by the two room records that have identical fields: three 4-byte
// idents, an 8-byte domain and a state byte, 21 bytes in all. It is a template because the field
// entries have to be taken from the actual record type T. The record name comes in as text, and
// both callers must pass the name that matches their T.
template <class T>
TTypeInfo DescriptionSalleInitiale(const char* ANom)
{
    TTypeInfo ti = DecrireRecord(
        QString::fromLatin1(ANom), 21,
        {ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentDemandeReservation, TypeInfoCardinal()),
         ORV_CHAMP(T, IdentRessource, TypeInfoCardinal()), ORV_CHAMP(T, DomaineRessource, TypeInfoInt64()),
         ORV_CHAMP(T, EtatRessourceDemande, TypeInfoByte())});
    return ti;
}

} // namespace

const TTypeInfo* TypeNetRelationDemandeReservationSalleInitiale::TypeInfo()
{
    // The helper returns its description by value, so the static is needed here: TypeInfo hands
    // out an address that has to outlive the call.
    static const TTypeInfo ti =
        DescriptionSalleInitiale<TypeNetRelationDemandeReservationSalleInitiale>("TypeNetRelationDemandeReservationSalleInitiale");
    return &ti;
}

// Same bytes as the current room record but a distinct type, which lets old rows reach their own
// reader. The difference is in the meaning: the old reader uses DomaineRessource, while the
// current one ignores it.
const TTypeInfo* TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0::TypeInfo()
{
    static const TTypeInfo ti = DescriptionSalleInitiale<TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0>(
        "TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0");
    return &ti;
}

// Four 4-byte fields and the state byte make 17 bytes. There is no domain in this layout, so its
// reader passes a null domain and the one of the request is used instead.
const TTypeInfo* TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0::TypeInfo()
{
    using T = TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0, 17, ORV_CHAMP(T, Position, TypeInfoInteger()),
        ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentDemandeReservation, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentRessource, TypeInfoCardinal()), ORV_CHAMP(T, EtatRessourceDemande, TypeInfoByte()));
    return &ti;
}

const TTypeInfo* TypeNetRelationDemandeReservationSousFamille::TypeInfo()
{
    using T = TypeNetRelationDemandeReservationSousFamille;
    static const TTypeInfo ti = ORV_RECORD(TypeNetRelationDemandeReservationSousFamille, 12,
                                           ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentDemandeReservation, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentSousFamille, TypeInfoCardinal()));
    return &ti;
}

// The current 12-byte record with a 4-byte Position in front, hence 16 bytes.
const TTypeInfo* TypeNetRelationDemandeReservationSousFamilleAvant8_0_0::TypeInfo()
{
    using T = TypeNetRelationDemandeReservationSousFamilleAvant8_0_0;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationDemandeReservationSousFamilleAvant8_0_0, 16, ORV_CHAMP(T, Position, TypeInfoInteger()),
        ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentDemandeReservation, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSousFamille, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRelationDemandeReservationRelationCours::TypeInfo()
{
    using T = TypeNetRelationDemandeReservationRelationCours;
    static const TTypeInfo ti = ORV_RECORD(TypeNetRelationDemandeReservationRelationCours, 12,
                                           ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentDemandeReservation, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentRelationCours, TypeInfoCardinal()));
    return &ti;
}

// The second ident points to an entry of the course history, not to the request itself. With the
// 8-byte domain the record takes 4 + 4 + 4 + 8 = 20 bytes.
const TTypeInfo* TypeNetRelationDemandeReservationHistoriqueCoursRessource::TypeInfo()
{
    using T = TypeNetRelationDemandeReservationHistoriqueCoursRessource;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationDemandeReservationHistoriqueCoursRessource, 20, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentDemandeReservationHistoriqueCours, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentRessource, TypeInfoCardinal()), ORV_CHAMP(T, DomaineRessource, TypeInfoInt64()));
    return &ti;
}

// Declares each record with its size. The sizes repeat by hand those given in the TypeInfo
// functions, so a layout change has to be made in both places. The edBrute entries are exactly the
// layouts that start with Position.
void EnregistrerDispositionsRelationsDemandesReservation()
{
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationDestinataire>(TypeEreDisposition::edLesDeux, 13);
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationDestinataireAvant8_0_0>(TypeEreDisposition::edBrute, 49);
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationSalleInitiale>(TypeEreDisposition::edLesDeux, 21);
    // This old layout is registered like the current one, with edLesDeux, as it has the same
    // fields and the same 21 bytes.
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0>(TypeEreDisposition::edLesDeux,
                                                                                        21);
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0>(TypeEreDisposition::edBrute, 17);
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationSousFamille>(TypeEreDisposition::edLesDeux, 12);
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationSousFamilleAvant8_0_0>(TypeEreDisposition::edBrute, 16);
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationRelationCours>(TypeEreDisposition::edLesDeux, 12);
    EnregistrerDispositionNet<TypeNetRelationDemandeReservationHistoriqueCoursRessource>(TypeEreDisposition::edLesDeux,
                                                                                         20);
}

namespace {

// Wraps the message in the error class that stands for giving up the row being read. Readers
// return it in place of an ordinary error when a relation is to be dropped rather than kept with a
// fault noted.
IPtr<IErreur> AbandonRelation(const QString& AMessage)
{
    return IPtr<IErreur>(CreerPartage<TErreurAbandonLectureArticle>(AMessage));
}

// The room relations of a base before 8.0.99, whatever their layout: a relation whose request
// was not read is dropped (and reported); a waiting request keeps its first room only; the
// rooms of answered requests and the resources that are not rooms go to the course history.
template <class TNet>
void LireAncienneSalleInitiale(TNet& ATable, uint32_t AIdent, uint32_t AIdentDemande, uint32_t AIdentRessource,
                               uint8_t AEtat, const TypeDomaine* ADomaineRessource,
                               TypeRelationDemandeReservationSalleInitiale& X, IPtr<IErreur>& AErreur)
{
    // All three tables come from the base that owns ATable. Each of them is tested for null before
    // it is used below.
    TBaseXi* b = ATable.BaseXi();
    auto* ressources = TableDeBase<TXiRessource>(b);
    auto* demandes = TableDeBase<TXiDemandeReservation>(b);
    auto* salles = TableDeBase<TXiRelationDemandeReservationSalleInitiale>(b);
    // Only Ident is set at this point. The other fields of X are filled on the single path that
    // keeps the relation, so after an abandon X must not be used as a complete article.
    X.Ident = AIdent;
    // An unknown resource may leave an error in AErreur, but it does not stop the reading. Every
    // abandon below assigns AErreur afresh, so the caller then sees the abandon and not this
    // earlier error.
    const uint32_t ressource = IdentNetEnNumero(ressources, AIdentRessource, true, ATable.TableXi(), AErreur);
    // Gives 0 in three cases: no request table, a null ident, or an ident the table does not know.
    // The request table therefore has to be read before this one, otherwise every relation would
    // be dropped here.
    const uint32_t demande = demandes && AIdentDemande != 0 ? demandes->IdentEnNumero(AIdentDemande) : 0;
    if (demande == 0) {
        // The reason is noted with the converters of the base before the row is abandoned, so that
        // the loss is recorded for the request conversion and not only in the error of this row.
        NoterRaisonConvertionDemandeReservation(
            ATable.Convertisseurs(), TypeConvertionDemandeReservationAvant900::calDemandeAvecPasDeCoursAssocieAvant900);
        AErreur = AbandonRelation(stockagereservations::MsgRelationDemandeEnAttenteSansCours);
        return;
    }
    // A non-zero number proves that the table exists and knows the request, so no further null
    // test is needed.
    const TypeDemandeReservation d = demandes->Get(demande);
    // A missing resource table or an unresolved resource counts as "not a room". Such a relation
    // skips both room cases and reaches the history step at the end.
    const bool estSalle = ressources && ressource != 0 &&
                          ressources->GenreRessourceNumero(ressource) == TypeGenreRessource::Salle;
    // Detects a second room by looking at the relations already stored for the request, so the
    // result depends on the order of the rows. If a waiting request has rooms A then B, and A was
    // kept, B finds a non-empty list and is dropped. The test comes before the one on the state,
    // so B is dropped whatever its own state is.
    if (d.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAttente && estSalle && salles &&
        !salles->NumerosArticlesDeDemandeReservationNumero(demande).empty()) {
        NoterRaisonConvertionDemandeReservation(
            ATable.Convertisseurs(), TypeConvertionDemandeReservationAvant900::calDemandeAvecPlusieurSalleAvant900);
        AErreur = AbandonRelation(stockagereservations::MsgRelationDemandeEnAttenteSansCours);
        return;
    }
    const auto etat = static_cast<TypeEtatRessourceDemande>(AEtat);
    // The state of the resource decides here, not that of the request: a room in one of the two
    // initial states stays an initial room even when the request has been answered. This is the
    // only path that leaves with a complete article and without an abandon.
    if (estSalle &&
        (etat == TypeEtatRessourceDemande::erd_InitialLibre || etat == TypeEtatRessourceDemande::erd_InitialProblemes)) {
        X.NumeroDemandeReservation = demande;
        X.NumeroRessource = ressource;
        X.EtatRessourceDemande = etat;
        return;
    }
    // What remains is a resource that is not a room, or a room in another state. If the request is
    // no longer waiting, the resource is attached to the course history of that request. If it is
    // still waiting, no history relation is created. The row is abandoned in both cases, so it
    // never becomes an initial room.
    if (d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente)
        DonnerServiceDemandeReservation(b->ListeProxies())
            ->CreerRelationReservationHistoriqueCoursRessource(d.HistoriqueCours, ressource,
                                                               ADomaineRessource ? *ADomaineRessource : d.DomaineDemande);
    AErreur = AbandonRelation(stockagereservations::MsgRelationHistoriqueCree);
}

} // namespace

// --- recipients ----------------------------------------------------------------------------------

IPtr<IErreur> TNetRelationDemandeReservationDestinataire::DeserialiserArticle(
             const TypeNetRelationDemandeReservationDestinataire& N, TypeRelationDemandeReservationDestinataire& X,
             TypeNetCommande)
{
    // Stays empty when all goes well, and the caller receives it as "no error". The other readers
    // and writers of the file follow the same convention.
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // An unknown request is reported through erreur, but the recipient is still read. The reader
    // of the older layout is stricter and abandons the row in that case.
    X.NumeroDemandeReservation =
        IdentEnNumero(TableDeBase<TXiDemandeReservation>(b), N.IdentDemandeReservation, true, erreur);
    // The recipient is copied out of the compact record first, so the conversion works on an
    // ordinary local object.
    const TypeNetAdministre destinataire = N.NetDestinataire;
    // Both copy tables are passed because a recipient can be a user or a group. A failed status is
    // added to erreur, which may already hold the error about the request.
    if (const TStatut s = NetAdministreEnAdministre(destinataire, X.Destinataire, TableDeBase<TXiCopieUtilisateur>(b),
                                                    TableDeBase<TXiCopieGroupeUtilisateur>(b));
        !s)
        AjouterErreurDeserialisation(erreur, s.Message());
    return erreur;
}

IPtr<IErreur> TNetRelationDemandeReservationDestinataire::SerialiserArticle(const TypeRelationDemandeReservationDestinataire& X,
                                                                            TypeNetRelationDemandeReservationDestinataire& N,
                                                                            uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    N.Ident = X.Ident;
    N.IdentDemandeReservation =
        NumeroEnIdent(TableDeBase<TXiDemandeReservation>(b), X.NumeroDemandeReservation, true, erreur);
    TypeNetAdministre destinataire;
    const TStatut s = AdministreEnNetAdministre(X.Destinataire, destinataire, TableDeBase<TXiCopieUtilisateur>(b),
                                                TableDeBase<TXiCopieGroupeUtilisateur>(b));
    // Assigned before the status is tested, so the field of the record is written even when the
    // conversion fails. The failure itself is reported through erreur just after.
    N.NetDestinataire = destinataire;
    if (!s)
        AjouterErreurSerialisation(erreur, s.Message());
    return erreur;
}

// Declares the table, its two references with their constraint names, and the kind of recipient.
// The column names must stay identical to those used in GetValeursStructureNet, which looks the
// columns up by these texts.
bool TNetRelationDemandeReservationDestinataire::GetInfosStructure(TAssociationStringObject& AStructures,
                                                                   TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_DEMANDERESERVATIONDESTIN"),
                             QStringLiteral("ORV_DEMANDERESERVDESTIN"));
    s.Reference(QStringLiteral("IDENTDEMANDERESERVATION"), true, QStringLiteral("FK_DEMANDERESDESTINDEMANDERES"),
                QStringLiteral("TXiDemandeReservation"));
    s.Reference(QStringLiteral("IDENTDESTINATAIRE"), true, QStringLiteral("FK_DEMANDERESDESTINDESTIN"),
                QStringLiteral("TXiCopieUtilisateur"));
    // An ident alone does not tell what kind of recipient it belongs to, so the kind is stored in
    // a column beside it.
    s.Cardinal(QStringLiteral("GENREDESTINATAIRE"));
    return true;
}

// Fills one row from the stored record, not from the in-memory article, so the values are idents
// and need no lookup in other tables. The result of GetChamp is used directly, which means that
// each name given here must exist in AChamps.
void TNetRelationDemandeReservationDestinataire::GetValeursStructureNet(
    TDictionnaireStructureChamp& AChamps, const TypeNetRelationDemandeReservationDestinataire& N)
{
    const TypeNetAdministre destinataire = N.NetDestinataire;
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTDEMANDERESERVATION"))->SetValeur(uint32_t(N.IdentDemandeReservation));
    AChamps.GetChamp(QStringLiteral("IDENTDESTINATAIRE"))->SetValeur(uint32_t(destinataire.IdentAdministre));
    AChamps.GetChamp(QStringLiteral("GENREDESTINATAIRE"))->SetValeur(uint32_t(destinataire.Genre));
}

IPtr<IErreur> TNetRelationDemandeReservationDestinataireAvant8_0_0::DeserialiserArticle(
             const TypeNetRelationDemandeReservationDestinataireAvant8_0_0& N, TypeRelationDemandeReservationDestinataire& X,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // The lookup error goes to a separate variable that is never returned. When the request is
    // unknown, the caller gets only the abandon error.
    IPtr<IErreur> erreurDemande;
    X.NumeroDemandeReservation =
        IdentEnNumero(TableDeBase<TXiDemandeReservation>(b), N.IdentDemandeReservation, true, erreurDemande);
    // Number 0 means the request was not found. The method returns before the recipient is
    // converted, leaving X with its Ident and a zero request.
    if (X.NumeroDemandeReservation == 0) {
        erreur = AbandonRelation(stockagereservations::MsgRelationDemandeEnAttenteSansCours);
        return erreur;
    }
    const TypeNetAdministreAnsi destinataire = N.NetDestinataire;
    // Old recipients are stored in ANSI form, so they go through their own conversion. It receives
    // the base rather than the two copy tables, and reports through the same erreur.
    X.Destinataire = AdministreDeNetAdministreAnsi(b, destinataire, erreur);
    return erreur;
}

// --- initial rooms -------------------------------------------------------------------------------

IPtr<IErreur> TNetRelationDemandeReservationSalleInitiale::DeserialiserArticle(
             const TypeNetRelationDemandeReservationSalleInitiale& N, TypeRelationDemandeReservationSalleInitiale& X,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // The request and the resource are both looked up even if the first lookup fails, so one pass
    // covers both links. N.DomaineRessource is not read.
    X.NumeroDemandeReservation =
        IdentEnNumero(TableDeBase<TXiDemandeReservation>(b), N.IdentDemandeReservation, true, erreur);
    X.NumeroRessource = IdentEnNumero(TableDeBase<TXiRessource>(b), N.IdentRessource, true, erreur);
    X.EtatRessourceDemande = static_cast<TypeEtatRessourceDemande>(N.EtatRessourceDemande);
    return erreur;
}

IPtr<IErreur> TNetRelationDemandeReservationSalleInitiale::SerialiserArticle(
             const TypeRelationDemandeReservationSalleInitiale& X, TypeNetRelationDemandeReservationSalleInitiale& N,
             uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    N.Ident = X.Ident;
    N.IdentDemandeReservation =
        NumeroEnIdent(TableDeBase<TXiDemandeReservation>(b), X.NumeroDemandeReservation, true, erreur);
    N.IdentRessource = NumeroEnIdent(TableDeBase<TXiRessource>(b), X.NumeroRessource, true, erreur);
    // The article has no domain to give in this layout, but the field is still part of the 21
    // bytes. Writing 0 gives it a defined value, and the matching reader skips it.
    N.DomaineRessource = 0;
    N.EtatRessourceDemande = uint8_t(X.EtatRessourceDemande);
    return erreur;
}

bool TNetRelationDemandeReservationSalleInitiale::GetInfosStructure(TAssociationStringObject& AStructures,
                                                                    TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_DEMANDERESSALLEINITIAL"),
                             QStringLiteral("ORV_DEMANDERESERVATIONRESS"));
    s.Reference(QStringLiteral("IDENTDEMANDERESERVATION"), true, QStringLiteral("FK_DEMANDERESRESSEDEMANDERES"),
                QStringLiteral("TXiDemandeReservation"));
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_DEMANDERESERVATIONRESSRESS"),
                QStringLiteral("TXiRessource"));
    // The state is exported as text, while the record holds it as one byte. Any new state name has
    // to fit in these 50 characters.
    s.Chaine(QStringLiteral("ETATRESSOURCEDEMANDE"), 50);
    return true;
}

void TNetRelationDemandeReservationSalleInitiale::GetValeursStructureNet(
    TDictionnaireStructureChamp& AChamps, const TypeNetRelationDemandeReservationSalleInitiale& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTDEMANDERESERVATION"))->SetValeur(uint32_t(N.IdentDemandeReservation));
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(uint32_t(N.IdentRessource));
    // The byte goes back to the enumeration first, then to its text, to match the character column
    // declared in GetInfosStructure.
    AChamps.GetChamp(QStringLiteral("ETATRESSOURCEDEMANDE"))
        ->SetValeur(EtatRessourceDemandeEnChaine(static_cast<TypeEtatRessourceDemande>(N.EtatRessourceDemande)));
}

IPtr<IErreur> TNetRelationDemandeReservationSalleInitialeAvant9_0_0::DeserialiserArticle(
             const TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0& N, TypeRelationDemandeReservationSalleInitiale& X,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The domain is a local passed by address. That is enough because the shared reader uses it
    // during the call only, when it creates the history relation.
    const TypeDomaine domaine(N.DomaineRessource);
    LireAncienneSalleInitiale(*this, N.Ident, N.IdentDemandeReservation, N.IdentRessource, N.EtatRessourceDemande,
                              &domaine, X, erreur);
    return erreur;
}

// This layout exists for reading only. Any attempt to write it ends in an exception that names the
// data concerned, so rows can be written back in the current layout alone.
IPtr<IErreur> TNetRelationDemandeReservationSalleInitialeAvant9_0_0::SerialiserArticle(
             const TypeRelationDemandeReservationSalleInitiale&, TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0&,
             uint32_t, TypeNetCommande)
{
    throw EInvalidOperation(MessageEcritureAncienneDisposition(NomDonnee()));
}

IPtr<IErreur> TNetRelationDemandeReservationSalleInitialeAvant8_0_0::DeserialiserArticle(
             const TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0& N, TypeRelationDemandeReservationSalleInitiale& X,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The null pointer stands for "no domain in this layout": if a history relation has to be
    // created, it gets the domain of the request (DomaineDemande).
    LireAncienneSalleInitiale(*this, N.Ident, N.IdentDemandeReservation, N.IdentRessource, N.EtatRessourceDemande,
                              nullptr, X, erreur);
    return erreur;
}

// --- sub-families ----------------------------------------------------------------------------------

IPtr<IErreur> TNetRelationDemandeReservationSousFamille::DeserialiserArticle(
             const TypeNetRelationDemandeReservationSousFamille& N, TypeRelationDemandeReservationSousFamille& X,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // Both links are resolved independently, and a failure on one does not prevent the other from
    // being filled.
    X.NumeroDemandeReservation =
        IdentEnNumero(TableDeBase<TXiDemandeReservation>(b), N.IdentDemandeReservation, true, erreur);
    X.NumeroSousFamille = IdentEnNumero(TableDeBase<TXiSousFamille>(b), N.IdentSousFamille, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationDemandeReservationSousFamille::SerialiserArticle(const TypeRelationDemandeReservationSousFamille& X,
                                                                           TypeNetRelationDemandeReservationSousFamille& N,
                                                                           uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    N.Ident = X.Ident;
    N.IdentDemandeReservation =
        NumeroEnIdent(TableDeBase<TXiDemandeReservation>(b), X.NumeroDemandeReservation, true, erreur);
    N.IdentSousFamille = NumeroEnIdent(TableDeBase<TXiSousFamille>(b), X.NumeroSousFamille, true, erreur);
    return erreur;
}

bool TNetRelationDemandeReservationSousFamille::GetInfosStructure(TAssociationStringObject& AStructures,
                                                                  TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_DEMANDERESERVATIONFAMILLE"),
                             QStringLiteral("ORV_DEMRESFAMILLE"));
    s.Reference(QStringLiteral("IDENTDEMANDERESERVATION"), true, QStringLiteral("FK_DEMRESFAMILLEDEMRES"),
                QStringLiteral("TXiDemandeReservation"));
    s.Reference(QStringLiteral("IDENTSOUSFAMILLE"), true, QStringLiteral("FK_DEMRESFAMILLESOUSFAMILLE"),
                QStringLiteral("TXiSousFamille"));
    // The index covers the pair in this order, request first, so it can also serve a search on the
    // request alone.
    s.Index(QStringLiteral("IX_ORV_DEMRESFAMILLE"), true, {"IDENTDEMANDERESERVATION", "IDENTSOUSFAMILLE"});
    return true;
}

void TNetRelationDemandeReservationSousFamille::GetValeursStructureNet(
    TDictionnaireStructureChamp& AChamps, const TypeNetRelationDemandeReservationSousFamille& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTDEMANDERESERVATION"))->SetValeur(uint32_t(N.IdentDemandeReservation));
    AChamps.GetChamp(QStringLiteral("IDENTSOUSFAMILLE"))->SetValeur(uint32_t(N.IdentSousFamille));
}

IPtr<IErreur> TNetRelationDemandeReservationSousFamilleAvant8_0_0::DeserialiserArticle(
             const TypeNetRelationDemandeReservationSousFamilleAvant8_0_0& N, TypeRelationDemandeReservationSousFamille& X,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // As for the old recipients, the lookup error is set aside, since a missing request leads to
    // an abandon and not to an ordinary error. An unknown sub-family, by contrast, is reported
    // through erreur and the row is not abandoned here.
    IPtr<IErreur> erreurDemande;
    X.NumeroDemandeReservation =
        IdentEnNumero(TableDeBase<TXiDemandeReservation>(b), N.IdentDemandeReservation, true, erreurDemande);
    if (X.NumeroDemandeReservation == 0) {
        erreur = AbandonRelation(stockagereservations::MsgRelationDemandeEnAttenteSansCours);
        return erreur;
    }
    X.NumeroSousFamille = IdentEnNumero(TableDeBase<TXiSousFamille>(b), N.IdentSousFamille, true, erreur);
    return erreur;
}

// --- course relations --------------------------------------------------------------------------------

IPtr<IErreur> TNetRelationDemandeReservationRelationCours::DeserialiserArticle(
             const TypeNetRelationDemandeReservationRelationCours& N, TypeRelationDemandeReservationRelationCours& X,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // Needs the course relations as well as the requests to be loaded, because both idents are
    // turned into table numbers here.
    X.NumeroDemandeReservation =
        IdentEnNumero(TableDeBase<TXiDemandeReservation>(b), N.IdentDemandeReservation, true, erreur);
    X.NumeroRelationCours = IdentEnNumero(TableDeBase<TXiRelationCours>(b), N.IdentRelationCours, true, erreur);
    return erreur;
}

// Numbers are valid only inside the loaded base, so both are replaced by idents before the record
// leaves it. The reader does the opposite with the same two tables.
IPtr<IErreur> TNetRelationDemandeReservationRelationCours::SerialiserArticle(
             const TypeRelationDemandeReservationRelationCours& X, TypeNetRelationDemandeReservationRelationCours& N,
             uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    N.Ident = X.Ident;
    N.IdentDemandeReservation =
        NumeroEnIdent(TableDeBase<TXiDemandeReservation>(b), X.NumeroDemandeReservation, true, erreur);
    N.IdentRelationCours = NumeroEnIdent(TableDeBase<TXiRelationCours>(b), X.NumeroRelationCours, true, erreur);
    return erreur;
}

bool TNetRelationDemandeReservationRelationCours::GetInfosStructure(TAssociationStringObject& AStructures,
                                                                    TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_DEMRESERVRELCOURS"),
                             QStringLiteral("ORVREL_DEMRESRELCOURS"));
    s.Reference(QStringLiteral("IDENTDEMANDERESERVATION"), true, QStringLiteral("FK_REL_DEMRESDEMANDE"),
                QStringLiteral("TXiDemandeReservation"));
    s.Reference(QStringLiteral("IDENTRELATIONCOURS"), true, QStringLiteral("FK_REL_DEMRESRELATIONCOURS"),
                QStringLiteral("TXiRelationCours"));
    return true;
}

void TNetRelationDemandeReservationRelationCours::GetValeursStructureNet(
    TDictionnaireStructureChamp& AChamps, const TypeNetRelationDemandeReservationRelationCours& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTDEMANDERESERVATION"))->SetValeur(uint32_t(N.IdentDemandeReservation));
    AChamps.GetChamp(QStringLiteral("IDENTRELATIONCOURS"))->SetValeur(uint32_t(N.IdentRelationCours));
}

// --- resources of the course histories -------------------------------------------------------------

IPtr<IErreur> TNetRelationDemandeReservationHistoriqueCoursRessource::DeserialiserArticle(
             const TypeNetRelationDemandeReservationHistoriqueCoursRessource& N,
             TypeRelationDemandeReservationHistoriqueCoursRessource& X, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    X.Ident = N.Ident;
    // The layout declares the domain as a signed 64-bit field, while TypeDomaine is built from an
    // unsigned value. The cast keeps all 64 bits: a stored -1 becomes a domain with every bit set.
    X.DomaineRessource = TypeDomaine(uint64_t(N.DomaineRessource));
    // The link goes to the history table, not to the request table. The request is reached only
    // through its history entry.
    X.NumeroDemandeReservationHistoriqueCours = IdentEnNumero(
        TableDeBase<TXiDemandeReservationHistoriqueCours>(b), N.IdentDemandeReservationHistoriqueCours, true, erreur);
    X.NumeroRessource = IdentEnNumero(TableDeBase<TXiRessource>(b), N.IdentRessource, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationDemandeReservationHistoriqueCoursRessource::SerialiserArticle(
             const TypeRelationDemandeReservationHistoriqueCoursRessource& X,
             TypeNetRelationDemandeReservationHistoriqueCoursRessource& N, uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    N.Ident = X.Ident;
    N.IdentDemandeReservationHistoriqueCours = NumeroEnIdent(
        TableDeBase<TXiDemandeReservationHistoriqueCours>(b), X.NumeroDemandeReservationHistoriqueCours, true, erreur);
    N.IdentRessource = NumeroEnIdent(TableDeBase<TXiRessource>(b), X.NumeroRessource, true, erreur);
    // The raw value of the domain is stored, so reading it back through the cast in
    // DeserialiserArticle gives the same bits.
    N.DomaineRessource = X.DomaineRessource.FValeur;
    return erreur;
}

bool TNetRelationDemandeReservationHistoriqueCoursRessource::GetInfosStructure(TAssociationStringObject& AStructures,
                                                                               TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_DEMANDERESHISTCOURSRES"),
                             QStringLiteral("ORV_REL_DEMRESHISTO"));
    s.Reference(QStringLiteral("IDENTDEMANDERESHISTOCOURS"), true, QStringLiteral("FK_REL_DEMRESHISTOHISTO"),
                QStringLiteral("TXiDemandeReservationHistoriqueCours"));
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_REL_DEMRESHISTORESS"),
                QStringLiteral("TXiRessource"));
    // The domain has a column class of its own, so it is added directly to AInfos and not through
    // the construction helper. AInfos is dereferenced here and must therefore not be null.
    AInfos->AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINERESSOURCE")));
    return true;
}

void TNetRelationDemandeReservationHistoriqueCoursRessource::GetValeursStructureNet(
    TDictionnaireStructureChamp& AChamps, const TypeNetRelationDemandeReservationHistoriqueCoursRessource& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    // This column name is shorter than the field name and must match the one declared in
    // GetInfosStructure letter for letter.
    AChamps.GetChamp(QStringLiteral("IDENTDEMANDERESHISTOCOURS"))
        ->SetValeur(uint32_t(N.IdentDemandeReservationHistoriqueCours));
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(uint32_t(N.IdentRessource));
    // The value is passed as a TypeDomaine, not as a plain integer, to suit the domain column
    // declared for this table.
    AChamps.GetChamp(QStringLiteral("DOMAINERESSOURCE"))->SetValeur(TypeDomaine(uint64_t(N.DomaineRessource)));
}

// --- registrations ----------------------------------------------------------------------------------

namespace {

// A base before 8.0.99 gathers the reasons of the requests it cannot keep.
void AjouterConvertisseurDemandes(TNetBaseMonoFichier& ANetBase, TNetXi* ANetXi)
{
    // Nothing is added when no table was instantiated or when the base is recent enough. For older
    // bases the converter has to be in place before the rows are read, since
    // LireAncienneSalleInitiale notes its reasons through the converters.
    if (ANetXi && ANetBase.GetVersion().EstInferieureANumeros(8, 0, 99, 0, 3))
        AjouterConvertionDemandeReservationAvant900(ANetBase.Convertisseurs());
}

} // namespace

// Room relations have had two earlier layouts: the 17-byte one is listed under 7.0.99 and the
// 21-byte one with a meaningful domain under 8.0.99. The current class is given separately, after
// the list. A further layout change means adding the present class to that list with its version
// bound, and putting the new class in its place.
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationSalleInitiale()
{
    TypeEnregistrementNetXi e{QStringLiteral("DEMRESERVATIONRESSOURCE"),
                              QStringLiteral(".RSR"),
                              false,
                              MetaClasseDe<TXiRelationDemandeReservationSalleInitiale>(),
                              {7, 0, 0, 0},
                              {{7, 0, 99, &FabriqueNetXi<TNetRelationDemandeReservationSalleInitialeAvant8_0_0>},
                               {8, 0, 99, &FabriqueNetXi<TNetRelationDemandeReservationSalleInitialeAvant9_0_0>}},
                              &FabriqueNetXi<TNetRelationDemandeReservationSalleInitiale>,
                              nullptr};
    // Set by name after the braces. This is the only registration here with such a step, because
    // it is the room reader that reports requests which cannot be converted.
    e.ApresInstanciation = &AjouterConvertisseurDemandes;
    return e;
}

// One older layout only: recipients changed their record after 7.0.99, when the ANSI form and
// Position were given up, and have kept the 13-byte form since.
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationDestinataire()
{
    return {QStringLiteral("DEMRESERVATIONDESTINATAIRE"),
            QStringLiteral(".RSD"),
            false,
            MetaClasseDe<TXiRelationDemandeReservationDestinataire>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetRelationDemandeReservationDestinataireAvant8_0_0>}},
            &FabriqueNetXi<TNetRelationDemandeReservationDestinataire>,
            nullptr};
}

// Starts at version 9 with no older layout, so the list is empty. Like the history resources
// below, it has no file extension and sets the flag to true, whereas the tables that date from
// version 7 have an extension and false.
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationRelationCours()
{
    return {QStringLiteral("RELATIONDEMANDERESERVATIONRELATIONCOURS"),
            QString(),
            true,
            MetaClasseDe<TXiRelationDemandeReservationRelationCours>(),
            {9, 0, 0, 0},
            {},
            &FabriqueNetXi<TNetRelationDemandeReservationRelationCours>,
            nullptr};
}

// Follows the same scheme as the recipients: the 16-byte layout is listed under 7.0.99 and the
// 12-byte one is current.
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationSousFamille()
{
    return {QStringLiteral("DEMRESERVATIONFAMILLE"),
            QStringLiteral(".RSF"),
            false,
            MetaClasseDe<TXiRelationDemandeReservationSousFamille>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetRelationDemandeReservationSousFamilleAvant8_0_0>}},
            &FabriqueNetXi<TNetRelationDemandeReservationSousFamille>,
            nullptr};
}

// This table starts at 8.0.99. For older room rows, its relations are created during reading, by
// LireAncienneSalleInitiale through the request service, and not loaded from stored records.
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationHistoriqueCoursRessource()
{
    return {QStringLiteral("RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE"),
            QString(),
            true,
            MetaClasseDe<TXiRelationDemandeReservationHistoriqueCoursRessource>(),
            {8, 0, 99, 0},
            {},
            &FabriqueNetXi<TNetRelationDemandeReservationHistoriqueCoursRessource>,
            nullptr};
}

// The meta-classes of the classes of NetRelationsDemandeReservation.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationDestinataire, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationDestinataireAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationSalleInitiale, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationSalleInitialeAvant9_0_0, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationSalleInitialeAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationSousFamille, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationSousFamilleAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationRelationCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationDemandeReservationHistoriqueCoursRessource, TNetXiOVType)

} // namespace orv
