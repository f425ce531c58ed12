/*
 * Converts cursus, modules and their relations between stored records, which name other articles
 * by ident, and in-memory articles, which name them by number. The TypeInfo functions describe the
 * records, the GetInfosStructure and GetValeursStructureNet methods describe and fill the matching
 * export tables, and the functions at the end tie each table name to its class and to the classes
 * of its older layouts. References are resolved by lookup in the other tables, so users, cursus,
 * modules, courses, resources and calendars have to be loaded before the articles that name them.
 * Older layouts fill the same in-memory types as the current ones.
 */
#include "storage/cursus/NetCursus.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

// Writes the TypeInfo of a record made of an ident, two texts and an owner. The description is a
// function static: it is built at the first call, and the returned address stays valid and the
// same until the program ends.
#define ORV_LAYOUT_ELEMENT(R, Taille)                                                                               \
    const TTypeInfo* R::TypeInfo()                                                                                  \
    {                                                                                                               \
        static const TTypeInfo ti =                                                                                 \
            ORV_RECORD(R, Taille, ORV_CHAMP(R, Ident, TypeInfoCardinal()), ORV_CHAMP(R, Libelle, TypeInfoString()), \
                       ORV_CHAMP(R, Code, TypeInfoString()), ORV_CHAMP(R, IdentProprietaire, TypeInfoCardinal()));  \
        return &ti;                                                                                                 \
    }
// The two record types share their fields but stay distinct, so each gets its own description
// under its own name.
ORV_LAYOUT_ELEMENT(TypeNetCursus, 16)
ORV_LAYOUT_ELEMENT(TypeNetModule, 16)
#undef ORV_LAYOUT_ELEMENT

#define ORV_LAYOUT_ELEMENT_8_0_4(R)                                                                                 \
    const TTypeInfo* R::TypeInfo()                                                                                  \
    {                                                                                                               \
        static const TTypeInfo ti = ORV_RECORD(R, 12, ORV_CHAMP(R, Ident, TypeInfoCardinal()),                      \
                                               ORV_CHAMP(R, Libelle, TypeInfoString()),                             \
                                               ORV_CHAMP(R, Code, TypeInfoString()));                               \
        return &ti;                                                                                                 \
    }
ORV_LAYOUT_ELEMENT_8_0_4(TypeNetCursusAvant8_0_4)
ORV_LAYOUT_ELEMENT_8_0_4(TypeNetModuleAvant8_0_4)
#undef ORV_LAYOUT_ELEMENT_8_0_4

const TTypeInfo* TypeNetCursusAvant8_0_0::TypeInfo()
{
    // The size covers the whole packed record: 4 bytes of ident, 51 for the label (a length byte
    // and 50 characters) and 21 for the code, 76 in all. Ident is the one field listed.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetCursusAvant8_0_0, 76, ORV_CHAMP(TypeNetCursusAvant8_0_0, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetModuleAvant8_0_0::TypeInfo()
{
    // One byte more than the cursus of the same era, for EstExtrait. The size must count it even
    // though the flag is not taken over, since it is part of each stored record.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetModuleAvant8_0_0, 77, ORV_CHAMP(TypeNetModuleAvant8_0_0, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetCursusAvant7_0_0::TypeInfo()
{
    // No ident in this layout: 31 bytes of label and 21 of code make the 52.
    static const TTypeInfo ti = ORV_RECORD(TypeNetCursusAvant7_0_0, 52,
                                           ORV_CHAMP(TypeNetCursusAvant7_0_0, Libelle, TypeInfoChaineCourteAnsi<30>()));
    return &ti;
}

const TTypeInfo* TypeNetModuleAvant7_0_0::TypeInfo()
{
    // Same 31 + 21 bytes as the cursus of that era.
    static const TTypeInfo ti = ORV_RECORD(TypeNetModuleAvant7_0_0, 52,
                                           ORV_CHAMP(TypeNetModuleAvant7_0_0, Libelle, TypeInfoChaineCourteAnsi<30>()));
    return &ti;
}

const TTypeInfo* TypeNetRelationCursusModule::TypeInfo()
{
    // Three 4-byte idents without padding, so the record has the same 12 bytes whether taken raw
    // or field by field, which is what its edLesDeux registration relies on.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationCursusModule, 12, ORV_CHAMP(TypeNetRelationCursusModule, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRelationCursusModule, IdentCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRelationCursusModule, IdentModule, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRelationCursusModuleAvant7_0_0::TypeInfo()
{
    // Positions are described as signed integers, unlike the idents of the current layout;
    // DeserialiserArticle casts them when it looks them up.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationCursusModuleAvant7_0_0, 8,
                   ORV_CHAMP(TypeNetRelationCursusModuleAvant7_0_0, PositionCursus, TypeInfoInteger()),
                   ORV_CHAMP(TypeNetRelationCursusModuleAvant7_0_0, PositionModule, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetRelationCoursCursus::TypeInfo()
{
    // The fields are listed in the order of the struct, the relation's own ident first.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationCoursCursus, 12, ORV_CHAMP(TypeNetRelationCoursCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRelationCoursCursus, IdentCours, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRelationCoursCursus, IdentCursus, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRessourceCursus::TypeInfo()
{
    // Five 4-byte values, 20 bytes. The last one is not an ident: PeriodeCalendrier is stored as a
    // plain number.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRessourceCursus, 20, ORV_CHAMP(TypeNetRessourceCursus, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRessourceCursus, IdentRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRessourceCursus, IdentCursus, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRessourceCursus, IdentCalendrier, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRessourceCursus, PeriodeCalendrier, TypeInfoCardinal()));
    return &ti;
}

namespace {

// Overload for layouts whose texts are already QString. With the one below, it lets a single
// DeserialiserArticle read all the older layouts. Both must stay above that template:
// argument-dependent lookup on a QString would not find a function of this namespace declared
// later.
QString TexteElementCursus(const QString& ATexte)
{
    return ATexte;
}

// Overload for the inline ANSI texts. The capacity is deduced, so labels of 30 or 50 characters
// and codes of 20 go through the same function.
template <int N>
QString TexteElementCursus(const TypeChaineCourteAnsi<N>& ATexte)
{
    return ATexte.TexteStocke();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Cursus and modules

template <class TypeX, class TypeNetX>
void TNetElementCursus<TypeX, TypeNetX>::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                               const TypeNetX& ANet)
{
    // Columns are found by name, so LIBELLE, CODE and IDENTPROPRIETAIRE must be spelled exactly as
    // in DeclarerStructureElement. The owner goes out as the stored ident, without any lookup.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(ANet.Libelle);
    AChamps.GetChamp(QStringLiteral("CODE"))->SetValeur(ANet.Code);
    AChamps.GetChamp(QStringLiteral("IDENTPROPRIETAIRE"))->SetValeur(ANet.IdentProprietaire);
}

// Reads one current record into memory: the ident and texts are copied, the owner is looked up.
// The returned error is whatever that lookup left in erreur, and stays null if it left nothing.
template <class TypeX, class TypeNetX>
IPtr<IErreur> TNetElementCursus<TypeX, TypeNetX>::DeserialiserArticle(const TypeNetX& ANet, TypeX& AXi,
                                                                      TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    AXi.Code = ANet.Code;
    // The ident of the owner becomes a number of the user copies table, so that table must be
    // filled first. The base class depends on the template parameters, hence this-> and the
    // template keyword, without which the line does not compile.
    AXi.Proprietaire = this->IdentEnNumero(this->BaseXi()->template DonnerTable<TXiCopieUtilisateur>(),
                                           ANet.IdentProprietaire, true, erreur, true, 0);
    return erreur;
}

// Reverse of DeserialiserArticle. The article keeps its own ident when written, so that relations
// stored elsewhere still find it; the article number and the command are not used.
template <class TypeX, class TypeNetX>
IPtr<IErreur> TNetElementCursus<TypeX, TypeNetX>::SerialiserArticle(const TypeX& AXi, TypeNetX& ANet,
                                                                    uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.Libelle = AXi.Libelle;
    ANet.Code = AXi.Code;
    // Passes false where the required references of the relations pass true; the optional calendar
    // of a resource relation does the same. This agrees with the IDENTPROPRIETAIRE column, also
    // declared with false.
    ANet.IdentProprietaire = this->NumeroEnIdent(this->BaseXi()->template DonnerTable<TXiCopieUtilisateur>(),
                                                 AXi.Proprietaire, false, erreur);
    return erreur;
}

// Declares the export table shared by cursus and modules, with every name built from ANom:
// "CURSUS" gives the table ORV_CURSUS, the foreign key FK_CURSUSPROPRIO and the index
// IX_ORV_CURSUS. A renamed ANom therefore renames all three.
template <class TypeX, class TypeNetX>
bool TNetElementCursus<TypeX, TypeNetX>::DeclarerStructureElement(TAssociationStringObject& AStructures,
                                                                  TStructureTable* AInfos, const QString& ANom,
                                                                  int32_t ALongueurLibelle)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_") + ANom, QStringLiteral("ORV_") + ANom);
    s.Chaine(QStringLiteral("LIBELLE"), ALongueurLibelle, true);
    s.Chaine(QStringLiteral("CODE"), 20);
    // The target is given by the class name of the in-memory table, as text: the compiler will not
    // notice if that class is renamed.
    s.Reference(QStringLiteral("IDENTPROPRIETAIRE"), false, QStringLiteral("FK_") + ANom + QStringLiteral("PROPRIO"),
                QStringLiteral("TXiCopieUtilisateur"));
    // The index covers label and code together. ChercherChamp looks among the columns already
    // declared in AInfos, so this must come after the lines that add LIBELLE and CODE.
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(
        QStringLiteral("IX_ORV_") + ANom, true,
        std::vector<TStructureChamp*>{AInfos->ChercherChamp(QStringLiteral("LIBELLE")),
                                      AInfos->ChercherChamp(QStringLiteral("CODE"))}));
    return true;
}

// A label of 50 characters, the capacity of the ANSI label of bases 7.0. This length concerns the
// declared column; the conversions above copy the label whatever its length.
bool TNetCursus::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    return DeclarerStructureElement(AStructures, AInfos, QStringLiteral("CURSUS"), 50);
}

// A module's label is declared at 255 characters against 50 for a cursus; apart from the name,
// this is the only difference between the two export tables.
bool TNetModule::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    return DeclarerStructureElement(AStructures, AInfos, QStringLiteral("MODULE"), 255);
}

// Reads any older layout of a cursus or module, adapting at compile time to the fields the record
// has. Nothing is looked up here, so no error can arise and the result is empty. Fields without a
// counterpart in memory, such as EstExtrait, are passed over.
template <class TypeX, class TypeNetAvant>
IPtr<IErreur> TNetElementCursusAncien<TypeX, TypeNetAvant>::DeserialiserArticle(const TypeNetAvant& ANet, TypeX& AXi,
                                                                                 TypeNetCommande)
{
    // The requires test asks whether the layout has an Ident field. Records from 7.0 on keep
    // theirs; TypeNetCursusAvant7_0_0 and TypeNetModuleAvant7_0_0 have none and take a new one.
    // The relations of those bases name cursus and modules by position, so the new idents break no
    // link.
    if constexpr (requires { ANet.Ident; })
        AXi.Ident = ANet.Ident;
    else
        AXi.Ident = this->NouvelIdent();
    // The type of the stored text picks the overload: a QString is returned as it is, a short
    // string through TexteStocke.
    AXi.Libelle = TexteElementCursus(ANet.Libelle);
    AXi.Code = TexteElementCursus(ANet.Code);
    // No older layout has an owner, so the number is set to 0 rather than left to whatever AXi
    // held.
    AXi.Proprietaire = 0;
    return {};
}

// The member templates are defined in this file and not in the header, so each pair of types used
// elsewhere must be instantiated here, after the definitions. A new older layout needs its own
// line, or the program fails to link.
template class TNetElementCursusAncien<TypeCursus, TypeNetCursusAvant8_0_4>;
template class TNetElementCursusAncien<TypeCursus, TypeNetCursusAvant8_0_0>;
template class TNetElementCursusAncien<TypeCursus, TypeNetCursusAvant7_0_0>;
template class TNetElementCursusAncien<TypeModule, TypeNetModuleAvant8_0_4>;
template class TNetElementCursusAncien<TypeModule, TypeNetModuleAvant8_0_0>;
template class TNetElementCursusAncien<TypeModule, TypeNetModuleAvant7_0_0>;
// Same need for the current layouts: TNetCursus and TNetModule inherit their conversions from
// these two.
template class TNetElementCursus<TypeCursus, TypeNetCursus>;
template class TNetElementCursus<TypeModule, TypeNetModule>;

// ---------------------------------------------------------------------------------------------
// Relations

bool TNetRelationCursusModule::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The same name is given for both text arguments, as for each of the tables declared here.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_CURSUSMODULE"),
                             QStringLiteral("ORV_REL_CURSUSMODULE"));
    // Both ends are declared with true, in line with the reading below, which leaves out an
    // article lacking either one.
    s.Reference(QStringLiteral("IDENTCURSUS"), true, QStringLiteral("FK_REL_CURSUSMODULECURSUS"),
                QStringLiteral("TXiCursus"));
    s.Reference(QStringLiteral("IDENTMODULE"), true, QStringLiteral("FK_REL_CURSUSMODULEMODULE"),
                QStringLiteral("TXiModule"));
    // The index is on the pair, cursus first, and names the columns declared just above.
    s.Index(QStringLiteral("IX_ORV_REL_CURSUSMODULE"), true, {"IDENTCURSUS", "IDENTMODULE"});
    return true;
}

void TNetRelationCursusModule::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                      const TypeNetRelationCursusModule& ANet)
{
    // Stored idents go out unchanged; the column names repeat those of GetInfosStructure.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTCURSUS"))->SetValeur(ANet.IdentCursus);
    AChamps.GetChamp(QStringLiteral("IDENTMODULE"))->SetValeur(ANet.IdentModule);
}

// Turns both idents into numbers of their tables, then lets AbandonnerSansReference decide whether
// the pair is kept. The count it feeds is opened and closed by LireContenuDonnee, so this method
// is meant to run inside that call.
IPtr<IErreur> TNetRelationCursusModule::DeserialiserArticle(const TypeNetRelationCursusModule& ANet,
                                                            TypeRelationCursusModule& AXi,
                                                            TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroCursus = IdentEnNumero(BaseXi()->DonnerTable<TXiCursus>(), ANet.IdentCursus, true, erreur);
    AXi.NumeroModule = IdentEnNumero(BaseXi()->DonnerTable<TXiModule>(), ANet.IdentModule, true, erreur);
    // Comes after both lookups because it tests their results. With cursus number 3 and module
    // number 0, for example, the relation is left out: half a pair has no meaning.
    AbandonnerSansReference({AXi.NumeroCursus, AXi.NumeroModule}, erreur);
    return erreur;
}

// Writes idents and not numbers, since a number is only a place in the table in memory while the
// ident is what the other stored records carry.
IPtr<IErreur> TNetRelationCursusModule::SerialiserArticle(const TypeRelationCursusModule& AXi,
                                                          TypeNetRelationCursusModule& ANet, uint32_t,
                                                          TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    // Both references are passed as required (true), as in reading; errors of the two lookups are
    // gathered in the same erreur.
    ANet.IdentCursus = NumeroEnIdent(BaseXi()->DonnerTable<TXiCursus>(), AXi.NumeroCursus, true, erreur);
    ANet.IdentModule = NumeroEnIdent(BaseXi()->DonnerTable<TXiModule>(), AXi.NumeroModule, true, erreur);
    return erreur;
}

// Opens the count of abandoned articles, lets the parent read the records, then closes it with the
// table's name. The class derives from TNetXiOVTypeAncien and not from TNetRelationCursusType, so
// it has to do this bracketing itself.
IPtr<IErreur> TNetRelationCursusModuleAvant7_0_0::LireContenuDonnee(IFormatter* AFormatter)
{
    FResume.Commencer();
    IPtr<IErreur> erreur = TNetXiOVTypeAncien::LireContenuDonnee(AFormatter);
    FResume.Terminer(erreur, TCustomNetDonnee::NomDonnee());
    return erreur;
}

// Rebuilds a relation from two positions. The links hold only if the cursus and modules of the
// same base were read before this table, since the positions refer to that reading.
IPtr<IErreur> TNetRelationCursusModuleAvant7_0_0::DeserialiserArticle(const TypeNetRelationCursusModuleAvant7_0_0& ANet,
                                                                      TypeRelationCursusModule& AXi,
                                                                      TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The old record has no ident of its own, so the relation takes a new one.
    AXi.Ident = NouvelIdent();
    // The position is signed in the record and unsigned in the call: -1 would arrive as
    // 4294967295. The lookup gives the cursus number, with 0 treated below as not found.
    AXi.NumeroCursus = DeserialiserPosition(BaseXi()->DonnerTable<TXiCursus>(), uint32_t(ANet.PositionCursus), 0,
                                            false, erreur, true);
    AXi.NumeroModule = DeserialiserPosition(BaseXi()->DonnerTable<TXiModule>(), uint32_t(ANet.PositionModule), 0,
                                            false, erreur, true);
    // Same rule as AbandonnerSansReference, written out because this class does not inherit it.
    // One missing end is enough, and a pair missing both is abandoned once.
    if (AXi.NumeroCursus == 0 || AXi.NumeroModule == 0)
        FResume.Abandonner(erreur);
    return erreur;
}

// Declares the course-cursus table, both ends being given as required.
bool TNetRelationCoursCursus::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_COURSCURSUS"),
                             QStringLiteral("ORV_REL_COURSCURSUS"));
    s.Reference(QStringLiteral("IDENTCOURS"), true, QStringLiteral("FK_REL_COURSCURSUSCOURS"),
                QStringLiteral("TXiCours"));
    s.Reference(QStringLiteral("IDENTCURSUS"), true, QStringLiteral("FK_REL_COURSCURSUSCURSUS"),
                QStringLiteral("TXiCursus"));
    // The pair is indexed with the course first, the order in which the record stores its idents.
    s.Index(QStringLiteral("IX_ORV_REL_COURSCURSUS"), true, {"IDENTCOURS", "IDENTCURSUS"});
    return true;
}

void TNetRelationCoursCursus::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                     const TypeNetRelationCoursCursus& ANet)
{
    // Column names must match the two references declared in GetInfosStructure.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTCOURS"))->SetValeur(ANet.IdentCours);
    AChamps.GetChamp(QStringLiteral("IDENTCURSUS"))->SetValeur(ANet.IdentCursus);
}

// Same path as for cursus and modules: two lookups, then a relation with either number at 0 is
// left out and counted.
IPtr<IErreur> TNetRelationCoursCursus::DeserialiserArticle(const TypeNetRelationCoursCursus& ANet,
                                                           TypeRelationCoursCursus& AXi,
                                                           TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    // The course is looked up in its own table, whose numbers are unrelated to those of the
    // cursus; swapping the two tables would compile, as both numbers are plain integers.
    AXi.NumeroCours = IdentEnNumero(BaseXi()->DonnerTable<TXiCours>(), ANet.IdentCours, true, erreur);
    AXi.NumeroCursus = IdentEnNumero(BaseXi()->DonnerTable<TXiCursus>(), ANet.IdentCursus, true, erreur);
    AbandonnerSansReference({AXi.NumeroCours, AXi.NumeroCursus}, erreur);
    return erreur;
}

// Gives each end back its ident through the table that was used in reading, so that a relation
// written and read again names the same course and cursus.
IPtr<IErreur> TNetRelationCoursCursus::SerialiserArticle(const TypeRelationCoursCursus& AXi,
                                                         TypeNetRelationCoursCursus& ANet,
                                                         uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentCours = NumeroEnIdent(BaseXi()->DonnerTable<TXiCours>(), AXi.NumeroCours, true, erreur);
    ANet.IdentCursus = NumeroEnIdent(BaseXi()->DonnerTable<TXiCursus>(), AXi.NumeroCursus, true, erreur);
    return erreur;
}

// Declares the resource-cursus table, the one relation here that carries data beyond its two ends.
bool TNetRessourceCursus::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_RESSOURCECURSUS"),
                             QStringLiteral("ORV_RESSOURCECURSUS"));
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_RESSOURCECURSUSRESS"),
                QStringLiteral("TXiRessource"));
    s.Reference(QStringLiteral("IDENTCURSUS"), true, QStringLiteral("FK_RESSOURCECURSUSCURS"),
                QStringLiteral("TXiCursus"));
    // The calendar is declared with false, unlike the resource and the cursus: a relation may
    // exist without one.
    s.Reference(QStringLiteral("IDENTCALENDRIER"), false, QStringLiteral("FK_RESSOURCECURSUSCALEN"),
                QStringLiteral("TXiCalendrier"));
    s.Cardinal(QStringLiteral("PERIODECALENDRIER"));
    // Calendar and period are not part of the index, which covers the resource and cursus alone.
    s.Index(QStringLiteral("IX_ORV_RESSOURCECURSUS"), true, {"IDENTRESSOURCE", "IDENTCURSUS"});
    return true;
}

void TNetRessourceCursus::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                 const TypeNetRessourceCursus& ANet)
{
    // All five fields go out as stored, the calendar's ident included, even when it is 0.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    AChamps.GetChamp(QStringLiteral("IDENTCURSUS"))->SetValeur(ANet.IdentCursus);
    AChamps.GetChamp(QStringLiteral("IDENTCALENDRIER"))->SetValeur(ANet.IdentCalendrier);
    AChamps.GetChamp(QStringLiteral("PERIODECALENDRIER"))->SetValeur(ANet.PeriodeCalendrier);
}

// Resolves three references, of which two are required. The calendar and its period complete the
// relation but do not decide whether it is kept.
IPtr<IErreur> TNetRessourceCursus::DeserialiserArticle(const TypeNetRessourceCursus& ANet, TypeRessourceCursus& AXi,
                                                       TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroRessource = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    AXi.NumeroCursus = IdentEnNumero(BaseXi()->DonnerTable<TXiCursus>(), ANet.IdentCursus, true, erreur);
    // Looked up with false where the two required references pass true.
    AXi.NumeroCalendrier =
        IdentEnNumero(BaseXi()->DonnerTable<TXiCalendrier>(), ANet.IdentCalendrier, false, erreur);
    // A plain number, copied without a lookup, whether or not the calendar was found.
    AXi.PeriodeCalendrier = ANet.PeriodeCalendrier;
    // The calendar is deliberately absent from this list: resource 4, cursus 2 and calendar 0 make
    // a relation that is kept, while resource 0 has it left out.
    AbandonnerSansReference({AXi.NumeroRessource, AXi.NumeroCursus}, erreur);
    return erreur;
}

// Reverse of the reading, with the same split: resource and cursus required, calendar optional,
// period copied.
IPtr<IErreur> TNetRessourceCursus::SerialiserArticle(const TypeRessourceCursus& AXi, TypeNetRessourceCursus& ANet,
                                                     uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentRessource = NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroRessource, true, erreur);
    ANet.IdentCursus = NumeroEnIdent(BaseXi()->DonnerTable<TXiCursus>(), AXi.NumeroCursus, true, erreur);
    // Passes false so that a relation without a calendar is treated as an ordinary case.
    ANet.IdentCalendrier =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiCalendrier>(), AXi.NumeroCalendrier, false, erreur);
    ANet.PeriodeCalendrier = AXi.PeriodeCalendrier;
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Registrations

TypeEnregistrementNetXi EnregistrementCursus()
{
    // Each older layout comes with a version limit, in rising order, and the class listed after
    // them reads what lies beyond the last one. A base 7.0.0 is past {6, 0, 99} and below {7, 0,
    // 99}, so its cursus go through TNetCursusAvant8_0_0. Changing the order or a limit would hand
    // records to a class expecting another size.
    return {QStringLiteral("CURSUS"),
            QStringLiteral(".CUR"),
            false,
            MetaClasseDe<TXiCursus>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetCursusAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetCursusAvant8_0_0>},
             {8, 0, 4, &FabriqueNetXi<TNetCursusAvant8_0_4>}},
            &FabriqueNetXi<TNetCursus>,
            nullptr};
}

// Same steps as for the cursus, but the table starts with version 5.0 instead of existing from the
// first base.
TypeEnregistrementNetXi EnregistrementModule()
{
    return {QStringLiteral("MODULE"),
            QStringLiteral(".MDL"),
            false,
            MetaClasseDe<TXiModule>(),
            {5, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetModuleAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetModuleAvant8_0_0>},
             {8, 0, 4, &FabriqueNetXi<TNetModuleAvant8_0_4>}},
            &FabriqueNetXi<TNetModule>,
            nullptr};
}

// A single older layout is listed: from 7.0 on the record of three idents has not changed, so the
// current class also reads bases 7.0. Its layout is registered for both eras for that reason.
TypeEnregistrementNetXi EnregistrementRelationCursusModule()
{
    return {QStringLiteral("RELATIONCURSUSMODULE"),
            QStringLiteral(".RCM"),
            false,
            MetaClasseDe<TXiRelationCursusModule>(),
            {5, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationCursusModuleAvant7_0_0>}},
            &FabriqueNetXi<TNetRelationCursusModule>,
            nullptr};
}

// No file extension and true in third place, where the other tables give an extension and false:
// this table lives in the base file. It begins at 8.0.4, so there is no older layout to list.
TypeEnregistrementNetXi EnregistrementRelationCoursCursus()
{
    return {QStringLiteral("RELATIONCOURSCURSUS"), QString(), true, MetaClasseDe<TXiRelationCoursCursus>(),
            {8, 0, 4, 0}, {}, &FabriqueNetXi<TNetRelationCoursCursus>, nullptr};
}

// Has its own file, and no older layouts since it begins with 8.0 and its record has kept one
// form.
TypeEnregistrementNetXi EnregistrementRessourceCursus()
{
    return {QStringLiteral("RESSOURCECURSUS"), QStringLiteral(".RCU"), false, MetaClasseDe<TXiRessourceCursus>(),
            {8, 0, 0, 0}, {}, &FabriqueNetXi<TNetRessourceCursus>, nullptr};
}

// The meta-classes of the classes of NetCursus.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetCursus, TNetElementCursus)
ORV_META_CLASSE_DEFINIE(TNetModule, TNetElementCursus)
ORV_META_CLASSE_DEFINIE(TNetCursusAvant8_0_4, TNetElementCursusAncien)
ORV_META_CLASSE_DEFINIE(TNetCursusAvant8_0_0, TNetElementCursusAncien)
ORV_META_CLASSE_DEFINIE(TNetCursusAvant7_0_0, TNetElementCursusAncien)
ORV_META_CLASSE_DEFINIE(TNetModuleAvant8_0_4, TNetElementCursusAncien)
ORV_META_CLASSE_DEFINIE(TNetModuleAvant8_0_0, TNetElementCursusAncien)
ORV_META_CLASSE_DEFINIE(TNetModuleAvant7_0_0, TNetElementCursusAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationCursusModule, TNetRelationCursusType)
ORV_META_CLASSE_DEFINIE(TNetRelationCursusModuleAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationCoursCursus, TNetRelationCursusType)
ORV_META_CLASSE_DEFINIE(TNetRessourceCursus, TNetRelationCursusType)

} // namespace orv
