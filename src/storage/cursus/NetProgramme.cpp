/*
 * Converts programmes, their contents and their programme-resource relations between stored
 * records, which refer to other articles by ident, and articles in memory, which refer to them by
 * number. For each table the code describes the record's fields, declares the columns and index of
 * its database form, and translates articles one by one; the registrations at the end choose the
 * class by the version of the base. The classes for older layouts read into the same articles as
 * the current ones. For programmes stored with a subject, the reading of a programme leaves that
 * subject in a map of the programme table, and the reading of an old relation picks it up there.
 */
#include "storage/cursus/NetProgramme.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The description is a local static, built on the first call and kept until the program ends, so
// callers may hold on to the pointer. The other TypeInfo functions work the same way.
const TTypeInfo* TypeNetProgramme::TypeInfo()
{
    // 13 is 4 for Ident, 4 for Nom, 4 for IdentRessource and 1 for EstDeploye. The string counts
    // for four bytes whatever a QString takes in memory, so the figure is not
    // sizeof(TypeNetProgramme) and has to be worked out by hand when a field is added.
    static const TTypeInfo ti = ORV_RECORD(TypeNetProgramme, 13, ORV_CHAMP(TypeNetProgramme, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetProgramme, Nom, TypeInfoString()),
                                           ORV_CHAMP(TypeNetProgramme, IdentRessource, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetProgramme, EstDeploye, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeNetProgrammeAvant8_0_4::TypeInfo()
{
    // 17 is the 13 of the current layout plus the four bytes of IdentMatiere, which comes before
    // EstDeploye. The fields are listed in the order of the struct.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProgrammeAvant8_0_4, 17, ORV_CHAMP(TypeNetProgrammeAvant8_0_4, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetProgrammeAvant8_0_4, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeNetProgrammeAvant8_0_4, IdentRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetProgrammeAvant8_0_4, IdentMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetProgrammeAvant8_0_4, EstDeploye, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeNetProgrammeAvant8_0_0::TypeInfo()
{
    // Only Ident is described although the record has more fields. Here 60 is the true size of the
    // packed struct, held in step by the static_assert in the header.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProgrammeAvant8_0_0, 60, ORV_CHAMP(TypeNetProgrammeAvant8_0_0, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetProgrammeContenuAvant8_0_0::TypeInfo()
{
    // As for the old programme, Ident alone is described and 120 is the real sizeof of the packed
    // struct, its two short strings and its padding included.
    static const TTypeInfo ti = ORV_RECORD(TypeNetProgrammeContenuAvant8_0_0, 120,
                                           ORV_CHAMP(TypeNetProgrammeContenuAvant8_0_0, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetProgrammeContenu::TypeInfo()
{
    // 24 is six fields of four bytes, the two strings again counted as four each.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProgrammeContenu, 24, ORV_CHAMP(TypeNetProgrammeContenu, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetProgrammeContenu, IdentProgramme, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetProgrammeContenu, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeNetProgrammeContenu, Description, TypeInfoString()),
                   ORV_CHAMP(TypeNetProgrammeContenu, NbSeance, TypeInfoInteger()),
                   ORV_CHAMP(TypeNetProgrammeContenu, NoOrdre, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetRelationProgrammeRessource::TypeInfo()
{
    // 20 is five cardinals of four bytes: the ident, three references and the group IdentRPR.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationProgrammeRessource, 20, ORV_CHAMP(TypeNetRelationProgrammeRessource, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationProgrammeRessource, IdentProgramme, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationProgrammeRessource, IdentMatiere, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationProgrammeRessource, IdentRessource, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationProgrammeRessource, IdentRPR, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRelationProgrammeRessourceAvant8_0_4::TypeInfo()
{
    // Without the subject and the group, three cardinals remain, 12 bytes, which is also the size
    // of the struct in memory.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationProgrammeRessourceAvant8_0_4, 12,
        ORV_CHAMP(TypeNetRelationProgrammeRessourceAvant8_0_4, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationProgrammeRessourceAvant8_0_4, IdentProgramme, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationProgrammeRessourceAvant8_0_4, IdentRessource, TypeInfoCardinal()));
    return &ti;
}

namespace {

// This overload and the next let the template TNetProgrammeAncien be written once: the type of the
// layout's Nom picks one of them at compile time. A QString needs no conversion.
QString TexteProgramme(const QString& ATexte)
{
    return ATexte;
}

// Accepts a short string of any capacity N and returns its text as a QString.
template <int N>
QString TexteProgramme(const TypeChaineCourteAnsi<N>& ATexte)
{
    return ATexte.TexteStocke();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Programmes

bool TNetProgramme::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The columns must bear the names that GetValeursStructureNet asks for below. IDENT is filled
    // there without being added here.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PROGRAMME"), QStringLiteral("ORV_PROGRAMME"));
    s.Chaine(QStringLiteral("NOM"), 40, true);
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_PROGRAMMERESSOURCE"),
                QStringLiteral("TXiRessource"));
    s.Booleen(QStringLiteral("ESTDEPLOYE"));
    // The unique index joins the name and the resource: two programmes may share a name as long as
    // they belong to different resources.
    s.Index(QStringLiteral("IX_ORV_PROGRAMME"), true, {"NOM", "IDENTRESSOURCE"});
    return true;
}

// Copies one stored record into the named columns. The result of GetChamp is used at once, so each
// name has to be a column the structure knows; a column renamed in GetInfosStructure must be
// renamed here too.
void TNetProgramme::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProgramme& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANet.Nom);
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    AChamps.GetChamp(QStringLiteral("ESTDEPLOYE"))->SetValeur(ANet.EstDeploye);
}

// The plain fields are copied as they are and the resource's ident is turned into its number in
// the resource table. A failed lookup is reported through erreur, which comes back empty when
// there is nothing to report; the fields already copied stay in AXi either way.
IPtr<IErreur> TNetProgramme::DeserialiserArticle(const TypeNetProgramme& ANet, TypeProgramme& AXi,
                                                 TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    AXi.EstDeploye = ANet.EstDeploye;
    AXi.NoRessource = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    return erreur;
}

// The mirror of DeserialiserArticle: the number of the resource becomes its ident again. A number
// has meaning only in the loaded base, so it must not be written as such.
IPtr<IErreur> TNetProgramme::SerialiserArticle(const TypeProgramme& AXi, TypeNetProgramme& ANet,
                                               uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    ANet.EstDeploye = AXi.EstDeploye;
    ANet.IdentRessource = NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NoRessource, true, erreur);
    return erreur;
}

// Reads both older layouts of a programme. TypeProgramme receives no subject here, and the number
// the article will have is not known yet, so the subject waits in FSauvNumeroMatiere until
// FaireApresChargementArticle is called with that number.
template <class TypeNetAvant>
IPtr<IErreur> TNetProgrammeAncien<TypeNetAvant>::DeserialiserArticle(const TypeNetAvant& ANet, TypeProgramme& AXi,
                                                                     TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // In a template, members of a base class that depends on the parameter are found only through
    // this->, and the word template is needed before DonnerTable for the angle brackets to be read
    // as its argument.
    TBaseXi* b = this->BaseXi();
    AXi.Ident = ANet.Ident;
    AXi.Nom = TexteProgramme(ANet.Nom);
    AXi.EstDeploye = ANet.EstDeploye;
    AXi.NoRessource = this->IdentEnNumero(b->template DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    // The flag is false for the subject and true for the resource. The field is assigned for each
    // programme, whatever the lookup gives, so the subject of the previous programme is never
    // carried over to this one.
    FSauvNumeroMatiere = this->IdentEnNumero(b->template DonnerTable<TXiMatiere>(), ANet.IdentMatiere, false, erreur);
    return erreur;
}

// Runs once the article has its number ANumero and files the subject kept by DeserialiserArticle
// under it. The two calls must follow each other for the same article: reading a second programme
// in between would file that one's subject here. For example, a programme that receives number 12
// and whose subject has number 5 leaves the entry 12 to 5.
template <class TypeNetAvant>
IPtr<IErreur> TNetProgrammeAncien<TypeNetAvant>::FaireApresChargementArticle(const void*, uint32_t ANumero, void*)
{
    auto* programmes = static_cast<TXiProgramme*>(this->TableXi());
    // Outside a reading of the base the map is absent: nothing to move the subject to.
    if (programmes && programmes->LDictionnaireConversionProgrammme8040)
        programmes->LDictionnaireConversionProgrammme8040->SetValeur(ANumero, FSauvNumeroMatiere);
    // Having no map is not an error, so the result is empty in both cases.
    return {};
}

// The bodies of the template are in this file and not in the header, so each layout has to be
// instantiated here for other files to link with it. A further old layout would need its own line.
template class TNetProgrammeAncien<TypeNetProgrammeAvant8_0_4>;
template class TNetProgrammeAncien<TypeNetProgrammeAvant8_0_0>;

// ---------------------------------------------------------------------------------------------
// Contents

bool TNetProgrammeContenu::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PROGRAMMECONTENU"),
                             QStringLiteral("ORV_PROGRAMMECONTENU"));
    // A content belongs to a programme through this reference, which DeserialiserArticle resolves
    // in the programme table; the programmes must therefore be loaded before their contents.
    s.Reference(QStringLiteral("IDENTPROGRAMME"), true, QStringLiteral("FK_PROGRAMMECONTENUPROGRAMME"),
                QStringLiteral("TXiProgramme"));
    s.Chaine(QStringLiteral("NOM"), 20, true);
    s.Chaine(QStringLiteral("DESCRIPTION"), 80);
    s.Integer(QStringLiteral("NBSEANCE"));
    s.Integer(QStringLiteral("NOORDRE"));
    // A content's name is unique within its programme only: two programmes may each have a content
    // with the same name.
    s.Index(QStringLiteral("IX_ORV_PROGRAMMECONTENU"), true, {"NOM", "IDENTPROGRAMME"});
    return true;
}

// The names are those of GetInfosStructure plus IDENT, and each must exist for the reason given at
// the programme's version of this method.
void TNetProgrammeContenu::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                  const TypeNetProgrammeContenu& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTPROGRAMME"))->SetValeur(ANet.IdentProgramme);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANet.Nom);
    AChamps.GetChamp(QStringLiteral("DESCRIPTION"))->SetValeur(ANet.Description);
    AChamps.GetChamp(QStringLiteral("NBSEANCE"))->SetValeur(ANet.NbSeance);
    AChamps.GetChamp(QStringLiteral("NOORDRE"))->SetValeur(ANet.NoOrdre);
}

// Only the programme needs translating, from ident to number; the count of sessions and the order
// are copied without any check of their range.
IPtr<IErreur> TNetProgrammeContenu::DeserialiserArticle(const TypeNetProgrammeContenu& ANet, TypeProgrammeContenu& AXi,
                                                        TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NoProgramme = IdentEnNumero(BaseXi()->DonnerTable<TXiProgramme>(), ANet.IdentProgramme, true, erreur);
    AXi.Nom = ANet.Nom;
    AXi.Description = ANet.Description;
    AXi.NbSeance = ANet.NbSeance;
    AXi.NoOrdre = ANet.NoOrdre;
    return erreur;
}

// NoProgramme is a number of the loaded base and is written as the programme's ident; the other
// fields go out unchanged, so reading the record again gives the same values.
IPtr<IErreur> TNetProgrammeContenu::SerialiserArticle(const TypeProgrammeContenu& AXi, TypeNetProgrammeContenu& ANet,
                                                      uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentProgramme = NumeroEnIdent(BaseXi()->DonnerTable<TXiProgramme>(), AXi.NoProgramme, true, erreur);
    ANet.Nom = AXi.Nom;
    ANet.Description = AXi.Description;
    ANet.NbSeance = AXi.NbSeance;
    ANet.NoOrdre = AXi.NoOrdre;
    return erreur;
}

// Differs from the current reading only in the two texts, which are ANSI short strings and go
// through TexteStocke. The programme is found in the same table, whichever layout the programmes
// themselves were read from.
IPtr<IErreur> TNetProgrammeContenuAvant8_0_0::DeserialiserArticle(const TypeNetProgrammeContenuAvant8_0_0& ANet,
                                                                  TypeProgrammeContenu& AXi,
                                                                  TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NoProgramme = IdentEnNumero(BaseXi()->DonnerTable<TXiProgramme>(), ANet.IdentProgramme, true, erreur);
    AXi.Nom = ANet.Nom.TexteStocke();
    AXi.Description = ANet.Description.TexteStocke();
    AXi.NbSeance = ANet.NbSeance;
    AXi.NoOrdre = ANet.NoOrdre;
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Programme-resource relations

bool TNetRelationProgrammeRessource::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The two names given here differ by an underscore, unlike those of the two other tables, so
    // neither can be derived from the other.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_PROGRAMMERESSOURCE"),
                             QStringLiteral("ORV_RELPROGRAMMERESSOURCE"));
    s.Reference(QStringLiteral("IDENTPROGRAMME"), true, QStringLiteral("FK_RELPROGRAMMERESSPROGRAMME"),
                QStringLiteral("TXiProgramme"));
    // The subject is the one reference declared with false. The lookups below pass the same flag
    // for it, and true for the programme and the resource; the two places have to stay in
    // agreement.
    s.Reference(QStringLiteral("IDENTMATIERE"), false, QStringLiteral("FK_RELPROGRAMMERESSMATIERE"),
                QStringLiteral("TXiMatiere"));
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_RELPROGRAMMERESSRESSOURCE"),
                QStringLiteral("TXiRessource"));
    s.Cardinal(QStringLiteral("IDENTRPR"));
    // All four columns make a row unique. The same programme, subject and group may thus appear on
    // several rows, one for each resource.
    s.Index(QStringLiteral("IX_ORV_RELPRGRRESSETMATIERE"), true,
            {"IDENTPROGRAMME", "IDENTMATIERE", "IDENTRPR", "IDENTRESSOURCE"});
    return true;
}

void TNetRelationProgrammeRessource::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                            const TypeNetRelationProgrammeRessource& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTPROGRAMME"))->SetValeur(ANet.IdentProgramme);
    AChamps.GetChamp(QStringLiteral("IDENTMATIERE"))->SetValeur(ANet.IdentMatiere);
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    // The group is part of the unique index: its value is written, so that two groups of the
    // same programme, subject and resource stay two rows.
    AChamps.GetChamp(QStringLiteral("IDENTRPR"))->SetValeur(ANet.IdentRPR);
}

// Three references are resolved one after the other with the same erreur, which is returned once
// all of them have been tried. The group IdentRPR is copied as it is, since it is a plain value
// and is not looked up in a table.
IPtr<IErreur> TNetRelationProgrammeRessource::DeserialiserArticle(const TypeNetRelationProgrammeRessource& ANet,
                                                                  TypeRelationProgrammeRessource& AXi,
                                                                  TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    AXi.Ident = ANet.Ident;
    AXi.IdentRPR = ANet.IdentRPR;
    AXi.NumeroProgramme = IdentEnNumero(b->DonnerTable<TXiProgramme>(), ANet.IdentProgramme, true, erreur);
    AXi.NumeroRessource = IdentEnNumero(b->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    AXi.NumeroMatiere = IdentEnNumero(b->DonnerTable<TXiMatiere>(), ANet.IdentMatiere, false, erreur);
    return erreur;
}

// Writes the current layout, in which the subject belongs to the relation. A relation read from an
// older base has its subject and its group filled in by the class below, so it is written here
// like any other.
IPtr<IErreur> TNetRelationProgrammeRessource::SerialiserArticle(const TypeRelationProgrammeRessource& AXi,
                                                                TypeNetRelationProgrammeRessource& ANet,
                                                                uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    ANet.Ident = AXi.Ident;
    ANet.IdentRPR = AXi.IdentRPR;
    ANet.IdentProgramme = NumeroEnIdent(b->DonnerTable<TXiProgramme>(), AXi.NumeroProgramme, true, erreur);
    ANet.IdentRessource = NumeroEnIdent(b->DonnerTable<TXiRessource>(), AXi.NumeroRessource, true, erreur);
    ANet.IdentMatiere = NumeroEnIdent(b->DonnerTable<TXiMatiere>(), AXi.NumeroMatiere, false, erreur);
    return erreur;
}

// The stored record has neither subject nor group, and both are supplied here: the subject from
// the map filled by TNetProgrammeAncien, the group as 1.
IPtr<IErreur> TNetRelationProgrammeRessourceAvant8_0_4::DeserialiserArticle(
             const TypeNetRelationProgrammeRessourceAvant8_0_4& ANet, TypeRelationProgrammeRessource& AXi,
             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    auto* programmes = b->DonnerTable<TXiProgramme>();
    AXi.Ident = ANet.Ident;
    // Comes before the subject because the map is keyed by the programme's number in memory, not
    // by its stored ident.
    AXi.NumeroProgramme = IdentEnNumero(programmes, ANet.IdentProgramme, true, erreur);
    // The map already holds a subject number, so no lookup by ident follows. If programme number
    // 12 was filed with subject 5, the relation gets 5. When the programme is not found or no map
    // is open, the subject is 0.
    AXi.NumeroMatiere = AXi.NumeroProgramme != 0 && programmes->LDictionnaireConversionProgrammme8040
                            ? programmes->LDictionnaireConversionProgrammme8040->GetValeur(AXi.NumeroProgramme)
                            : 0;
    AXi.IdentRPR = 1;
    AXi.NumeroRessource = IdentEnNumero(b->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Registrations

TypeEnregistrementNetXi EnregistrementProgramme()
{
    // The bounds split the versions: a 7.0.5 base uses the ANSI layout, an 8.0.3 base the layout
    // with QString and subject, a 9.0.0 base the current class. They are listed in rising order,
    // and it matters: 7.0.5 is below both bounds but belongs to the first.
    return {QStringLiteral("PRO"),
            QStringLiteral(".PRO"),
            false,
            MetaClasseDe<TXiProgramme>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetProgrammeAvant8_0_0>}, {8, 0, 4, &FabriqueNetXi<TNetProgrammeAvant8_0_4>}},
            &FabriqueNetXi<TNetProgramme>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementProgrammeContenu()
{
    // One older layout is enough here, because the change at 8.0.4 moved the subject of the
    // programmes and did not touch their contents.
    return {QStringLiteral("CTN"),
            QStringLiteral(".CTN"),
            false,
            MetaClasseDe<TXiProgrammeContenu>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetProgrammeContenuAvant8_0_0>}},
            &FabriqueNetXi<TNetProgrammeContenu>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementRelationProgrammeRessource()
{
    // One entry covers the bases both before and after 8.0.0, since the three cardinals of the old
    // relation hold no text and kept the same bytes. Its bound must stay equal to the second one
    // of the programmes: the subject leaves one table at the very version where it enters the
    // other.
    return {QStringLiteral("RELATIONPROGRAMMERESSOURCE"),
            QStringLiteral(".RPR"),
            false,
            MetaClasseDe<TXiRelationProgrammeRessource>(),
            {7, 0, 0, 0},
            {{8, 0, 4, &FabriqueNetXi<TNetRelationProgrammeRessourceAvant8_0_4>}},
            &FabriqueNetXi<TNetRelationProgrammeRessource>,
            nullptr};
}

// The meta-classes of the classes of NetProgramme.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetProgramme, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetProgrammeAvant8_0_4, TNetProgrammeAncien)
ORV_META_CLASSE_DEFINIE(TNetProgrammeAvant8_0_0, TNetProgrammeAncien)
ORV_META_CLASSE_DEFINIE(TNetProgrammeContenu, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetProgrammeContenuAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationProgrammeRessource, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationProgrammeRessourceAvant8_0_4, TNetXiOVTypeAncien)

} // namespace orv
