/*
 * Converts the protections of courses and course models between stored records and in-memory
 * articles, and describes their two database tables. Stored records name a course, model or party
 * by ident, while articles hold its number, so the converters look it up in the tables of the open
 * base. Older course records instead give a position or a name, which is resolved during reading.
 * Conversion errors are gathered into one returned error while the rest of the article is still
 * filled in. Two local helpers keep the party columns and the structure the same for both tables.
 */
#include "storage/cours/NetProtectionCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/TablesNet.h"
#include "storage/utilisateurs/Messages.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The 13 bytes are 4 for the ident, 4 for the course ident and 5 for the stored party. The fields
// are listed in the order of the packed struct.
const TTypeInfo* TypeNetProtectionCours::TypeInfo()
{
    using T = TypeNetProtectionCours;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProtectionCours, 13, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentCours, TypeInfoCardinal()), ORV_CHAMP(T, NetAdministre, TypeNetAdministre::TypeInfo()));
    return &ti;
}

const TTypeInfo* TypeNetProtectionCoursAvant8_0_0::TypeInfo()
{
    using T = TypeNetProtectionCoursAvant8_0_0;
    // The party takes 37 bytes here instead of 5, since it carries a name or login and not an
    // ident: 4 + 4 + 37 = 45.
    static const TTypeInfo ti = ORV_RECORD(TypeNetProtectionCoursAvant8_0_0, 45, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentCours, TypeInfoCardinal()),
                                           ORV_CHAMP(T, NetAdministre, TypeNetAdministreAnsi::TypeInfo()));
    return &ti;
}

const TTypeInfo* TypeNetProtectionModeleCours::TypeInfo()
{
    using T = TypeNetProtectionModeleCours;
    static const TTypeInfo ti = ORV_RECORD(TypeNetProtectionModeleCours, 13, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentModeleCours, TypeInfoCardinal()),
                                           ORV_CHAMP(T, NetAdministre, TypeNetAdministre::TypeInfo()));
    return &ti;
}

const TTypeInfo* TypeNetProtectionCoursAvant7_0_0::TypeInfo()
{
    using T = TypeNetProtectionCoursAvant7_0_0;
    // The fields add up to 4 + 1 + 33 = 38 bytes. The struct is not packed, so the alignment of
    // its int32_t rounds it up to 40, and those two padding bytes are part of the raw stored
    // record. Packing the struct would shift the reading of each following record.
    static const TTypeInfo ti = ORV_RECORD(TypeNetProtectionCoursAvant7_0_0, 40,
                                           ORV_CHAMP(T, PositionCours, TypeInfoInteger()),
                                           ORV_CHAMP(T, GenreAdministre, TypeInfoByte()),
                                           ORV_CHAMP(T, NomAdministre, TypeInfoChaineCourteAnsi<32>()));
    return &ti;
}

void EnregistrerDispositionsProtectionsCours()
{
    // The two current records are registered for both raw and field-by-field storage, the older
    // ones for raw storage only. Each size repeats the one in the type's TypeInfo and in the
    // header's static_assert, so the three must change together.
    EnregistrerDispositionNet<TypeNetProtectionCours>(TypeEreDisposition::edLesDeux, 13);
    EnregistrerDispositionNet<TypeNetProtectionCoursAvant8_0_0>(TypeEreDisposition::edBrute, 45);
    EnregistrerDispositionNet<TypeNetProtectionCoursAvant7_0_0>(TypeEreDisposition::edBrute, 40);
    EnregistrerDispositionNet<TypeNetProtectionModeleCours>(TypeEreDisposition::edLesDeux, 13);
}

namespace {

// The party's columns of both protection tables: its genre by value name, its ident under the
// column of its genre.
void ValeursAdministre(TDictionnaireStructureChamp& AChamps, TypeGenreAdministre AGenre, uint32_t AIdent)
{
    // A group with ident 12 gives "Grp", IDENTUTILISATEUR 0 and IDENTGROUPE 12; a user with ident
    // 12 gives "User", 12 and 0. The unused column is set to 0 explicitly, so at most one of the
    // two references is filled. A genre that is neither gets no name, and its ident goes under the
    // user column.
    const bool groupe = AGenre == TypeGenreAdministre::Grp;
    AChamps.GetChamp(QStringLiteral("GENREADMINISTRE"))
        ->SetValeur(groupe ? QStringLiteral("Grp") : AGenre == TypeGenreAdministre::User ? QStringLiteral("User")
                                                                                          : QString());
    AChamps.GetChamp(QStringLiteral("IDENTUTILISATEUR"))->SetValeur(groupe ? 0u : AIdent);
    AChamps.GetChamp(QStringLiteral("IDENTGROUPE"))->SetValeur(groupe ? AIdent : 0u);
}

// The structure of both protection tables.
void StructureProtection(TAssociationStringObject& AStructures, TStructureTable* AInfos, const QString& ATable,
                         const QString& ACle, const QString& AColonne, const QString& AClasseProtegee,
                         const QString& APrefixeFK)
{
    // Columns are added before the foreign keys because each key needs the pointer of its column.
    // The column names must match those looked up by ValeursAdministre and by the
    // GetValeursStructureNet methods.
    AInfos->SetNomTable(ATable);
    AjouterChampIdent(AInfos, ACle);
    // The course or model may be 0 when the base lacked it.
    TStructureChamp* protege = AInfos->AjouterChamp(FairePossede<TStructureChampReference>(AColonne));
    // The genre is stored as text and is the only column on which this helper forbids null itself.
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("GENREADMINISTRE"), 25))
        ->SetNullInterdit(true);
    // Users and groups have separate columns because each foreign key targets one class; a single
    // ident column could not refer to both.
    TStructureChamp* utilisateur =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTUTILISATEUR")));
    TStructureChamp* groupe = AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTGROUPE")));
    // The prefix keeps the key names of the two tables apart: the course table gets
    // FK_PROTECTIONCOURS_COURS, the model table FK_PROTECTIONMODCRS_COURS. The suffix stays
    // "_COURS" for models too, only the target class changes.
    AjouterCleEtrangere(AStructures, AInfos, APrefixeFK + QStringLiteral("_COURS"), protege, AClasseProtegee);
    AjouterCleEtrangere(AStructures, AInfos, APrefixeFK + QStringLiteral("_USER"), utilisateur,
                        QStringLiteral("TXiCopieUtilisateur"));
    AjouterCleEtrangere(AStructures, AInfos, APrefixeFK + QStringLiteral("_GRPUSER"), groupe,
                        QStringLiteral("TXiCopieGroupeUtilisateur"));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Course protections

IPtr<IErreur> TNetProtectionCours::DeserialiserArticle(const TypeNetProtectionCours& N, TypeProtectionCours& X,
                                                       TypeNetCommande)
{
    // One error object collects the failures of both lookups, so a missing course does not prevent
    // the party from being converted and reported.
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    // The lookup goes through the course table of the base, so the courses must be there before
    // their protections are read.
    X.NumeroCours = IdentEnNumero(TableDeBase<TXiCours>(BaseXi()), N.IdentCours, true, erreur);
    // The party is copied out of the packed record, so the converter receives a reference to a
    // local and not to a packed member.
    const TypeNetAdministre administre = N.NetAdministre;
    // The status is scoped to the if and tested after the semicolon. The article's party is filled
    // in by the call itself, from the user copies or the group copies.
    if (const TStatut s = NetAdministreEnAdministre(administre, X.Administre, TableDeBase<TXiCopieUtilisateur>(BaseXi()),
                                                    TableDeBase<TXiCopieGroupeUtilisateur>(BaseXi()));
        !s)
        AjouterErreurDeserialisation(erreur, s.Message());
    return erreur;
}

IPtr<IErreur> TNetProtectionCours::SerialiserArticle(const TypeProtectionCours& X, TypeNetProtectionCours& N,
                                                     uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    // The reverse of the reading: the course number, meaningful only within the open base, is
    // turned back into the ident that the file keeps.
    N.IdentCours = NumeroEnIdent(TableDeBase<TXiCours>(BaseXi()), X.NumeroCours, false, erreur);
    // The converter fills a local, which is then copied into the packed record. That copy comes
    // before the status test, so the field is assigned on failure too and the failure is reported
    // separately.
    TypeNetAdministre administre;
    const TStatut s = AdministreEnNetAdministre(X.Administre, administre, TableDeBase<TXiCopieUtilisateur>(BaseXi()),
                                                TableDeBase<TXiCopieGroupeUtilisateur>(BaseXi()));
    N.NetAdministre = administre;
    if (!s)
        AjouterErreurSerialisation(erreur, s.Message());
    return erreur;
}

bool TNetProtectionCours::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The table name also serves as the key name here, which is not so for the model table.
    StructureProtection(AStructures, AInfos, QStringLiteral("ORV_PROTECTIONCOURS"), QStringLiteral("ORV_PROTECTIONCOURS"),
                        QStringLiteral("IDENTCOURS"), QStringLiteral("TXiCours"), QStringLiteral("FK_PROTECTIONCOURS"));
    return true;
}

void TNetProtectionCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProtectionCours& N)
{
    // The casts make temporary values, so no reference can bind to a member of the packed record.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTCOURS"))->SetValeur(uint32_t(N.IdentCours));
    const TypeNetAdministre administre = N.NetAdministre;
    ValeursAdministre(AChamps, administre.Genre, administre.IdentAdministre);
}

// Reads the 45-byte record. The course is found by ident as in the current format, but the party
// has to be resolved from a group name or a scrambled login.
IPtr<IErreur> TNetProtectionCoursAvant8_0_0::DeserialiserArticle(const TypeNetProtectionCoursAvant8_0_0& N,
                                                                 TypeProtectionCours& X,
                                                                 TypeNetCommande)
{
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.NumeroCours = IdentEnNumero(TableDeBase<TXiCours>(BaseXi()), N.IdentCours, true, erreur);
    const TypeNetAdministreAnsi administre = N.NetAdministre;
    // The party's error is received apart from the course's, then its message is added to the
    // common one. The unreadable-login flag is a separate result, so one article can report a
    // course error, a party error and an unreadable login together.
    IPtr<IErreur> erreurAdministre;
    bool illisible = false;
    X.Administre = AdministreDeNetAdministreAnsi(BaseXi(), administre, erreurAdministre, &illisible);
    if (erreurAdministre)
        AjouterErreurDeserialisation(erreur, erreurAdministre->GetStrMessage());
    if (illisible)
        AjouterErreurDeserialisation(erreur, stockageutilisateurs::MsgLoginAncienIllisible);
    return erreur;
}

// Reads the 40-byte record, which has no idents at all: the protection gets a new one, the course
// is found by its position and the party by genre and name.
IPtr<IErreur> TNetProtectionCoursAvant7_0_0::DeserialiserArticle(const TypeNetProtectionCoursAvant7_0_0& N,
                                                                 TypeProtectionCours& X,
                                                                 TypeNetCommande)
{
    IPtr<IErreur> erreur;
    X.Ident = NouvelIdent();
    // The position refers to the order of courses in the file, so this relies on the course table
    // still reflecting that order. The stored value is signed and is converted to unsigned for the
    // call: -1 would be passed as 4294967295.
    X.NumeroCours = DeserialiserPosition(TableDeBase<TXiCours>(BaseXi()), uint32_t(N.PositionCours), 0, false,
                                         erreur, true);
    IPtr<IErreur> erreurAdministre;
    // Blanks around the stored name are removed before the search: "Staff  " is looked up as
    // "Staff". Otherwise a padded name would not match its copy, and another copy would be made.
    X.Administre = AdministreDeGenreEtNom(BaseXi(), N.GenreAdministre, N.NomAdministre.EnChaine().trimmed(),
                                          erreurAdministre);
    if (erreurAdministre)
        AjouterErreurDeserialisation(erreur, erreurAdministre->GetStrMessage());
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Course-model protections

IPtr<IErreur> TNetProtectionModeleCours::DeserialiserArticle(const TypeNetProtectionModeleCours& N,
                                                             TypeProtectionModeleCours& X,
                                                             TypeNetCommande)
{
    // Follows the same steps as the course protection, with the lookup in the course-model table.
    // There is no older reader to keep in line with it.
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.NumeroModeleCours = IdentEnNumero(TableDeBase<TXiModeleCours>(BaseXi()), N.IdentModeleCours, true, erreur);
    const TypeNetAdministre administre = N.NetAdministre;
    if (const TStatut s = NetAdministreEnAdministre(administre, X.Administre, TableDeBase<TXiCopieUtilisateur>(BaseXi()),
                                                    TableDeBase<TXiCopieGroupeUtilisateur>(BaseXi()));
        !s)
        AjouterErreurDeserialisation(erreur, s.Message());
    return erreur;
}

IPtr<IErreur> TNetProtectionModeleCours::SerialiserArticle(const TypeProtectionModeleCours& X,
                                                           TypeNetProtectionModeleCours& N,
                                                           uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    // The model must be looked up in the table of models, not of courses: a number is only
    // meaningful within its own table.
    N.IdentModeleCours = NumeroEnIdent(TableDeBase<TXiModeleCours>(BaseXi()), X.NumeroModeleCours, false, erreur);
    TypeNetAdministre administre;
    const TStatut s = AdministreEnNetAdministre(X.Administre, administre, TableDeBase<TXiCopieUtilisateur>(BaseXi()),
                                                TableDeBase<TXiCopieGroupeUtilisateur>(BaseXi()));
    N.NetAdministre = administre;
    if (!s)
        AjouterErreurSerialisation(erreur, s.Message());
    return erreur;
}

bool TNetProtectionModeleCours::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The key name and the IDENTMODELECRS column use shortened forms that differ from the table
    // name and from the struct's field. GetValeursStructureNet has to use the same short column
    // name.
    StructureProtection(AStructures, AInfos, QStringLiteral("ORV_PROTECTIONMODELECOURS"),
                        QStringLiteral("ORV_PROTECTIONMODCRS"), QStringLiteral("IDENTMODELECRS"),
                        QStringLiteral("TXiModeleCours"), QStringLiteral("FK_PROTECTIONMODCRS"));
    return true;
}

void TNetProtectionModeleCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                       const TypeNetProtectionModeleCours& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTMODELECRS"))->SetValeur(uint32_t(N.IdentModeleCours));
    const TypeNetAdministre administre = N.NetAdministre;
    ValeursAdministre(AChamps, administre.Genre, administre.IdentAdministre);
}

// ---------------------------------------------------------------------------------------------
// Registration

TypeEnregistrementNetXi EnregistrementProtectionCours()
{
    // The thresholds run from oldest to newest. A 6.0.50 file is read as 40-byte records, a 7.0.50
    // file as 45-byte records, and later ones with the current class. The last entry is null: no
    // initial-articles manager is given.
    return {QStringLiteral("PROTECTIONCOURS"),
            QStringLiteral(".PRC"),
            false,
            MetaClasseDe<TXiProtectionCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetProtectionCoursAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetProtectionCoursAvant8_0_0>}},
            &FabriqueNetXi<TNetProtectionCours>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementProtectionModeleCours()
{
    return {QStringLiteral("PROTECTIONMODELECOURS"), QString(), true, MetaClasseDe<TXiProtectionModeleCours>(),
            {0, 0, 0, 0}, {}, &FabriqueNetXi<TNetProtectionModeleCours>, nullptr};
}

// The meta-classes of the classes of NetProtectionCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetProtectionCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetProtectionCoursAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetProtectionCoursAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetProtectionModeleCours, TNetXiOVType)

} // namespace orv
