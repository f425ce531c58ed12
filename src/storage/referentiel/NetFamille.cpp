/*
 * Converts subject, pupil, course and other families, their sub-families and their memberships
 * between stored records and domain articles, and describes them for the SQL export. Present
 * layouts refer to other tables by ident, which is turned into an article number on reading and
 * back on writing; the oldest ones refer by position, so the families must be loaded before their
 * sub-families, and both before the memberships. After loading, managers find or create the "CFA"
 * family and then its sub-families. They share state through the tables and the base: the number
 * of the CFA family, and a note of an old "CCCA" family still to be renamed.
 */
#include "storage/referentiel/NetFamille.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/ConfigurationBase.h"
#include "storage/referentiel/EchecsArticlesInitiaux.h"
#include "storage/referentiel/Messages.h"
#include "domain/referentiel/NomCopie.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

namespace orv {

using namespace structuresref;

// The stored byte is the first byte of the set, one bit for each genre, and is copied as it is.
// Nothing is filtered, unlike GenreFamillesDeOctet, which decodes a single genre.
TypeGenresFamilles GenresFamillesDeOctet(uint8_t AOctet)
{
    TypeGenresFamilles g;
    g.Octets[0] = AOctet;
    return g;
}

// A byte above GF_Cours matches no genre and is read as GF_Matieres, so that the value can be used
// in a switch or to pick a table.
TypeGenreFamilles GenreFamillesDeOctet(uint8_t AOctet)
{
    return AOctet <= uint8_t(TypeGenreFamilles::GF_Cours) ? TypeGenreFamilles(AOctet) : TypeGenreFamilles::GF_Matieres;
}

// The description is a local static, built at the first call, so the returned pointer stays valid
// for the whole run. The size 14 is that of the stored layout, with 4 bytes counted for the
// string: 4 + 1 + 4 + 1 + 4. It is not the sizeof of the C++ struct, and it must agree with
// EnregistrerDispositionsFamilles.
const TTypeInfo* TypeNetFamille::TypeInfo()
{
    using T = TypeNetFamille;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetFamille, 14, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Genres, TypeInfoByte()),
                   ORV_CHAMP(T, Nom, TypeInfoString()), ORV_CHAMP(T, EstPublie, TypeInfoBoolean()),
                   ORV_CHAMP(T, IdentProprio, TypeInfoCardinal()));
    return &ti;
}

// The 14-byte layout without its last two fields: 4 + 1 + 4 = 9.
const TTypeInfo* TypeNetFamilleAvant9_0_0::TypeInfo()
{
    using T = TypeNetFamilleAvant9_0_0;
    static const TTypeInfo ti = ORV_RECORD(TypeNetFamilleAvant9_0_0, 9, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, Genres, TypeInfoByte()), ORV_CHAMP(T, Nom, TypeInfoString()));
    return &ti;
}

// Here the name lies inside the record, as a length byte and 30 characters: 4 + 1 + 31 = 36.
const TTypeInfo* TypeNetFamilleAvant8_0_0::TypeInfo()
{
    using T = TypeNetFamilleAvant8_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetFamilleAvant8_0_0, 36, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Genres, TypeInfoByte()), ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()));
    return &ti;
}

// There is no ident in this layout and Genre is a single value, not a set. The size is 1 + 14 =
// 15.
const TTypeInfo* TypeNetFamilleAvant7_0_0::TypeInfo()
{
    using T = TypeNetFamilleAvant7_0_0;
    static const TTypeInfo ti = ORV_RECORD(TypeNetFamilleAvant7_0_0, 15, ORV_CHAMP(T, Genre, TypeInfoByte()),
                                           ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<13>()));
    return &ti;
}

const TTypeInfo* TypeNetSousFamille::TypeInfo()
{
    using T = TypeNetSousFamille;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetSousFamille, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentFamille, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()));
    return &ti;
}

// 4 + 4 + 31 = 39, without padding after the name.
const TTypeInfo* TypeNetSousFamilleAvant8_0_0::TypeInfo()
{
    using T = TypeNetSousFamilleAvant8_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetSousFamilleAvant8_0_0, 39, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentFamille, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()));
    return &ti;
}

// The fields make 4 + 14 = 18 bytes; the size of 20 includes 2 bytes of padding to a multiple of
// 4. Leaving them out would shift every record after the first.
const TTypeInfo* TypeNetSousFamilleAvant7_0_0::TypeInfo()
{
    using T = TypeNetSousFamilleAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetSousFamilleAvant7_0_0, 20, ORV_CHAMP(T, PositionFamille, TypeInfoInteger()),
                   ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<13>()));
    return &ti;
}

// 4 + 4 + 1 + 4 + 4 = 17: the genre byte is followed directly by the next ident, without padding.
const TTypeInfo* TypeNetRelationFamille::TypeInfo()
{
    using T = TypeNetRelationFamille;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationFamille, 17, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentElement, TypeInfoCardinal()), ORV_CHAMP(T, GenreFamille, TypeInfoByte()),
                   ORV_CHAMP(T, IdentFamille, TypeInfoCardinal()), ORV_CHAMP(T, IdentSousFamille, TypeInfoCardinal()));
    return &ti;
}

// Three signed 32-bit positions and nothing else; the genre is not stored and has to be worked out
// from the family.
const TTypeInfo* TypeNetRelationFamilleAvant7_0_0::TypeInfo()
{
    using T = TypeNetRelationFamilleAvant7_0_0;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationFamilleAvant7_0_0, 12, ORV_CHAMP(T, PositionElement, TypeInfoInteger()),
        ORV_CHAMP(T, PositionFamille, TypeInfoInteger()), ORV_CHAMP(T, PositionSousFamille, TypeInfoInteger()));
    return &ti;
}

// A record that holds a QString is registered field by field, because its text lives outside the
// record. Those with fixed-length names are registered as raw blocks. Each size repeats the one
// given in the matching TypeInfo, so the two must be changed together.
void EnregistrerDispositionsFamilles()
{
    using E = TypeEreDisposition;
    EnregistrerDispositionNet<TypeNetFamille>(E::edChampParChamp, 14);
    EnregistrerDispositionNet<TypeNetFamilleAvant9_0_0>(E::edChampParChamp, 9);
    EnregistrerDispositionNet<TypeNetFamilleAvant8_0_0>(E::edBrute, 36);
    EnregistrerDispositionNet<TypeNetFamilleAvant7_0_0>(E::edBrute, 15);
    EnregistrerDispositionNet<TypeNetSousFamille>(E::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetSousFamilleAvant8_0_0>(E::edBrute, 39);
    EnregistrerDispositionNet<TypeNetSousFamilleAvant7_0_0>(E::edBrute, 20);
    // Only numbers in this record, so both ways of handling it are possible.
    EnregistrerDispositionNet<TypeNetRelationFamille>(E::edLesDeux, 17);
    EnregistrerDispositionNet<TypeNetRelationFamilleAvant7_0_0>(E::edBrute, 12);
}

namespace {

// The table of the elements of a genre of families.
const TXiClientServeur_* TableElementsDuGenre(TBaseXi* ABase, TypeGenreFamilles AGenre)
{
    switch (AGenre) {
    case TypeGenreFamilles::GF_Matieres:
        return ABase->DonnerTable<TXiMatiere>();
    case TypeGenreFamilles::GF_Eleves:
        return ABase->DonnerTable<TXiEleve>();
    case TypeGenreFamilles::GF_Cursus:
        return ABase->DonnerTable<TXiCursus>();
    case TypeGenreFamilles::GF_Modules:
        return ABase->DonnerTable<TXiModule>();
    case TypeGenreFamilles::GF_Cours:
        return ABase->DonnerTable<TXiCours>();
    // Rooms, classes and teachers share the table of resources, so their genres all end here.
    default:
        return ABase->DonnerTable<TXiRessource>();
    }
}

// A subject family "CCCA" read from an older layout waits to be renamed by the initial articles.
void NoterFamilleCCCA(TBaseXi* ABase, uint32_t ANumero, const void* AArticle)
{
    const auto* famille = static_cast<const TypeFamille*>(AArticle);
    // The name must match exactly and the family must include subjects; a pupil family called
    // "CCCA" is left alone.
    if (!ABase || !famille || famille->Nom != stockagereferentiel::NomFamilleCFAAncien
        || !famille->Genres.Contient(TypeGenreFamilles::GF_Matieres))
        return;
    IPtr<IRenommageFamilleCCCA> renommage = ABase->GetObject<IRenommageFamilleCCCA>();
    if (!renommage) {
        renommage = IPtr<IRenommageFamilleCCCA>(CreerPartage<TRenommageFamilleCCCA>());
        ABase->RegisterObject<IRenommageFamilleCCCA>(renommage);
    }
    // 0 means that nothing has been noted yet, so the first matching family is kept and later ones
    // are ignored.
    if (renommage->NumeroFamille() == 0)
        renommage->SetNumeroFamille(ANumero);
}

// The layouts before 9.0: published, no owner.
void FamilleAncienne(TypeFamille& AXi)
{
    AXi.EstPublie = true;
    AXi.Proprietaire = 0;
}

} // namespace

// --- families -----------------------------------------------------------------------------------

IPtr<IErreur> TNetFamille::DeserialiserArticle(const TypeNetFamille& ANet, TypeFamille& AXi,
                                               TypeNetCommande)
{
    // The conversion helper receives this pointer and can put an error in it; the other fields are
    // filled whatever happens to the owner.
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Genres = GenresFamillesDeOctet(ANet.Genres);
    AXi.Nom = ANet.Nom;
    AXi.EstPublie = ANet.EstPublie;
    // The owner is stored as an ident but held as an article number. The number 0 stands for no
    // owner, as in the families read from older layouts.
    AXi.Proprietaire = IdentEnNumero(BaseXi()->DonnerTable<TXiCopieUtilisateur>(), ANet.IdentProprio, false, erreur);
    return erreur;
}

IPtr<IErreur> TNetFamille::SerialiserArticle(const TypeFamille& AXi, TypeNetFamille& ANet, uint32_t,
                                             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    // Only the first byte of the set is stored, the counterpart of GenresFamillesDeOctet.
    ANet.Genres = AXi.Genres.Octets[0];
    ANet.Nom = AXi.Nom;
    ANet.EstPublie = AXi.EstPublie;
    ANet.IdentProprio = NumeroEnIdent(BaseXi()->DonnerTable<TXiCopieUtilisateur>(), AXi.Proprietaire, false, erreur);
    return erreur;
}

bool TNetFamille::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_FAMILLE"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_FAMILLE"));
    // The export gives the genres as readable text rather than as the stored byte, hence a wide
    // text column.
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("GENRES"), 255);
    auto* nom = Colonne<TStructureChampChaine>(AInfos, true, QStringLiteral("NOM"), 30);
    Colonne<TStructureChampBoolean>(AInfos, false, QStringLiteral("ESTPUBLIE"));
    auto* proprio = Colonne<TStructureChampReference>(AInfos, false, QStringLiteral("IDENTPROPRIO"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_FAMILLECOPIEUTILISATEUR"), proprio,
                        QStringLiteral("TXiCopieUtilisateur"));
    // The export requires family names to be unique, which is one reason why duplicates are
    // renamed when the oldest layout is read.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_FAMILLE"), {nom});
    return true;
}

// The keys must be the column names declared in GetInfosStructure, and the values come from the
// stored record, so references are exported as idents and not as article numbers.
void TNetFamille::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetFamille& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("GENRES"), EnTexte(GenresFamillesDeOctet(ANet.Genres)));
    Valeur(AChamps, QStringLiteral("NOM"), ANet.Nom);
    Valeur(AChamps, QStringLiteral("ESTPUBLIE"), ANet.EstPublie);
    Valeur(AChamps, QStringLiteral("IDENTPROPRIO"), ANet.IdentProprio);
}

IPtr<IErreur> TNetFamilleAvant9_0_0::DeserialiserArticle(const TypeNetFamilleAvant9_0_0& ANet, TypeFamille& AXi,
                                                         TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Genres = GenresFamillesDeOctet(ANet.Genres);
    AXi.Nom = ANet.Nom;
    FamilleAncienne(AXi);
    return {};
}

// The "CCCA" check belongs to the older layouts only; the class of the present layout has no such
// step, so a family given that name in a recent base is not renamed.
IPtr<IErreur> TNetFamilleAvant9_0_0::FaireApresChargementArticle(const void*, uint32_t ANumero, void* AArticle)
{
    NoterFamilleCCCA(BaseXi(), ANumero, AArticle);
    return {};
}

IPtr<IErreur> TNetFamilleAvant8_0_0::DeserialiserArticle(const TypeNetFamilleAvant8_0_0& ANet, TypeFamille& AXi,
                                                         TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Genres = GenresFamillesDeOctet(ANet.Genres);
    AXi.Nom = ANet.Nom.EnChaine();
    FamilleAncienne(AXi);
    return {};
}

IPtr<IErreur> TNetFamilleAvant8_0_0::FaireApresChargementArticle(const void*, uint32_t ANumero, void* AArticle)
{
    NoterFamilleCCCA(BaseXi(), ANumero, AArticle);
    return {};
}

IPtr<IErreur> TNetFamilleAvant7_0_0::DeserialiserArticle(const TypeNetFamilleAvant7_0_0& ANet, TypeFamille& AXi,
                                                         TypeNetCommande)
{
    // No ident was stored, so a new one is made. Older sub-families and memberships are not
    // affected, since they refer to the family by position.
    AXi.Ident = NouvelIdent();
    // The set is emptied before the single stored genre is added, so a family from this layout has
    // exactly one genre.
    AXi.Genres = TypeGenresFamilles{};
    AXi.Genres.Inclure(GenreFamillesDeOctet(ANet.Genre));
    FamilleAncienne(AXi);
    // Names of old bases were not unique: a name already taken gets the first free " (n)".
    const QString stocke = ANet.Nom.EnChaine();
    auto* familles = BaseXi()->DonnerTable<TXiFamille>();
    QString nom = stocke;
    // The check is made against the families already in the table, so the first holder of a name
    // keeps it. If "Langues" is stored twice, the first row stays "Langues" and the second takes
    // the first free numbered name.
    if (familles && familles->NumeroArticleDeNom(nom) != 0) {
        TNomCopie copie;
        copie.InitialiserNomCopie(stocke, QString(), QString(), 30, 100, true);
        // The candidate is tested after each step; the loop ends at a free name or when the tries
        // run out, so it cannot go on for ever.
        do {
            copie.NomCopieSuivant(nom);
        } while (familles->NumeroArticleDeNom(nom) != 0 && !copie.NomCopieEssaisEpuises());
    }
    AXi.Nom = nom;
    return {};
}

IPtr<IErreur> TNetFamilleAvant7_0_0::FaireApresChargementArticle(const void*, uint32_t ANumero, void* AArticle)
{
    NoterFamilleCCCA(BaseXi(), ANumero, AArticle);
    return {};
}

// --- sub-families -------------------------------------------------------------------------------

IPtr<IErreur> TNetSousFamille::DeserialiserArticle(const TypeNetSousFamille& ANet, TypeSousFamille& AXi,
                                                   TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    // The number depends on the family being in its table already, so the families have to be
    // loaded first.
    AXi.NumeroFamille = IdentEnNumero(BaseXi()->DonnerTable<TXiFamille>(), ANet.IdentFamille, true, erreur);
    AXi.Nom = ANet.Nom;
    return erreur;
}

IPtr<IErreur> TNetSousFamille::SerialiserArticle(const TypeSousFamille& AXi, TypeNetSousFamille& ANet,
                                                 uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentFamille = NumeroEnIdent(BaseXi()->DonnerTable<TXiFamille>(), AXi.NumeroFamille, true, erreur);
    ANet.Nom = AXi.Nom;
    return erreur;
}

bool TNetSousFamille::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_SOUSFAMILLE"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_SOUSFAMILLE"));
    auto* nom = Colonne<TStructureChampChaine>(AInfos, true, QStringLiteral("NOM"), 30);
    auto* famille = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTFAMILLE"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_SOUSFAMILLEFAMILLE"), famille,
                        QStringLiteral("TXiFamille"));
    // A name needs to be unique only within its family: "A1" can exist under two families but not
    // twice under one.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_SOUSFAMILLE"), {nom, famille});
    return true;
}

void TNetSousFamille::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSousFamille& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("NOM"), ANet.Nom);
    Valeur(AChamps, QStringLiteral("IDENTFAMILLE"), ANet.IdentFamille);
}

IPtr<IErreur> TNetSousFamilleAvant8_0_0::DeserialiserArticle(const TypeNetSousFamilleAvant8_0_0& ANet,
                                                             TypeSousFamille& AXi,
                                                             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroFamille = IdentEnNumero(BaseXi()->DonnerTable<TXiFamille>(), ANet.IdentFamille, true, erreur);
    AXi.Nom = ANet.Nom.EnChaine();
    return erreur;
}

IPtr<IErreur> TNetSousFamilleAvant7_0_0::DeserialiserArticle(const TypeNetSousFamilleAvant7_0_0& ANet,
                                                             TypeSousFamille& AXi,
                                                             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = NouvelIdent();
    // The family is found by its place in the old table rather than by an ident. The signed
    // position is cast, so -1 would be passed as 4294967295.
    AXi.NumeroFamille = DeserialiserPosition(BaseXi()->DonnerTable<TXiFamille>(), uint32_t(ANet.PositionFamille), 0,
                                             false, erreur, true);
    AXi.Nom = ANet.Nom.EnChaine();
    return erreur;
}

// --- memberships --------------------------------------------------------------------------------

IPtr<IErreur> TNetRelationFamille::DeserialiserArticle(const TypeNetRelationFamille& ANet, TypeRelationFamille& AXi,
                                                       TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroFamille = IdentEnNumero(BaseXi()->DonnerTable<TXiFamille>(), ANet.IdentFamille, true, erreur);
    AXi.NumeroSousFamille =
        IdentEnNumero(BaseXi()->DonnerTable<TXiSousFamille>(), ANet.IdentSousFamille, true, erreur);
    // The genre has to be decoded before the element: it chooses the table in which IdentElement
    // is looked up. The same ident searched in another table would give the wrong article or none.
    AXi.GenreFamille = GenreFamillesDeOctet(ANet.GenreFamille);
    AXi.NumeroElement =
        IdentEnNumero(TableElementsDuGenre(BaseXi(), AXi.GenreFamille), ANet.IdentElement, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationFamille::SerialiserArticle(const TypeRelationFamille& AXi, TypeNetRelationFamille& ANet,
                                                     uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentSousFamille =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiSousFamille>(), AXi.NumeroSousFamille, true, erreur);
    ANet.IdentFamille = NumeroEnIdent(BaseXi()->DonnerTable<TXiFamille>(), AXi.NumeroFamille, true, erreur);
    // The table is chosen from the genre of the domain article, as on reading, so that the ident
    // written is found again in the same table.
    ANet.IdentElement =
        NumeroEnIdent(TableElementsDuGenre(BaseXi(), AXi.GenreFamille), AXi.NumeroElement, true, erreur);
    ANet.GenreFamille = uint8_t(AXi.GenreFamille);
    return erreur;
}

bool TNetRelationFamille::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_REL_FAMILLE"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_REL_FAMILLE"));
    // The element is a reference without a foreign key, because its target table changes with the
    // genre of each row.
    auto* element = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTELEMENT"));
    auto* genre = Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("GENREFAMILLE"), 50);
    auto* famille = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTFAMILLE"));
    auto* sousFamille = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTSOUSFAMILLE"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_REL_FAMILLEFAMILLE"), famille,
                        QStringLiteral("TXiFamille"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_REL_FAMILLESOUSFAMILLE"), sousFamille,
                        QStringLiteral("TXiSousFamille"));
    // The genre is part of the key because elements of different genres come from different
    // tables; an element can still belong to several families or sub-families.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_REL_FAMILLE"), {element, famille, genre, sousFamille});
    return true;
}

void TNetRelationFamille::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                 const TypeNetRelationFamille& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("IDENTELEMENT"), ANet.IdentElement);
    Valeur(AChamps, QStringLiteral("GENREFAMILLE"), EnTexte(GenreFamillesDeOctet(ANet.GenreFamille)));
    Valeur(AChamps, QStringLiteral("IDENTFAMILLE"), ANet.IdentFamille);
    Valeur(AChamps, QStringLiteral("IDENTSOUSFAMILLE"), ANet.IdentSousFamille);
}

// Tells the course table that a course has changed through its membership. A missing table, an
// unknown number or a genre other than GF_Cours ends the method without effect, so it can be
// called for any membership.
void TNetRelationFamille::NotifierCoursDAppartenance(uint32_t ANumero)
{
    auto* relations = static_cast<TXiRelationFamille*>(TableXi());
    auto* cours = BaseXi() ? BaseXi()->DonnerTable<TXiCours>() : nullptr;
    TypeRelationFamille r;
    if (!relations || !cours || !relations->TryGet(ANumero, r) || r.GenreFamille != TypeGenreFamilles::GF_Cours)
        return;
    cours->NotifierChangementCoursIndirect(r.NumeroElement);
}

void TNetRelationFamille::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero,
                                                           void* AContenu)
{
    // Done before the change, while the table still holds the old row, so that the course losing
    // the membership is told. With the call after the change, moving a membership from course 5 to
    // course 8 notifies both.
    NotifierCoursDAppartenance(ANumero);
    TNetXiOVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetRelationFamille::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero)
{
    // The base class finishes first, and the row is then read again with its new content. If the
    // row no longer exists, TryGet fails and nothing is notified.
    TNetXiOVType::FaireApresNetModificationArticle(ACommande, ANumero);
    NotifierCoursDAppartenance(ANumero);
}

// Rebuilds a membership from three positions. The genre is not stored, so the family is resolved
// first and its genres decide in which table the position of the element is looked up.
IPtr<IErreur> TNetRelationFamilleAvant7_0_0::DeserialiserArticle(const TypeNetRelationFamilleAvant7_0_0& ANet,
                                                                 TypeRelationFamille& AXi,
                                                                 TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* familles = BaseXi()->DonnerTable<TXiFamille>();
    AXi.Ident = NouvelIdent();
    AXi.NumeroFamille = DeserialiserPosition(familles, uint32_t(ANet.PositionFamille), 0, false, erreur, true);
    AXi.NumeroSousFamille = DeserialiserPosition(BaseXi()->DonnerTable<TXiSousFamille>(),
                                                 uint32_t(ANet.PositionSousFamille), 0, false, erreur, true);
    TypeFamille famille;
    // Without the family there is no genre, hence no table for the element; the article is
    // returned with what was resolved so far and the error, if there is one.
    if (!familles || !familles->TryGet(AXi.NumeroFamille, famille))
        return erreur;
    const TypeGenresFamilles& genres = famille.Genres;
    // Keeps the error pointer and the position by reference, so each call differs only by the
    // table it searches.
    const auto element = [&](TypeGenreFamilles AGenre) {
        return DeserialiserPosition(TableElementsDuGenre(BaseXi(), AGenre), uint32_t(ANet.PositionElement), 0, false,
                                    erreur, true);
    };
    // Each of these genres has its own table, so the element is looked up only once the genre is
    // known. The first match in this order wins: a family with both pupils and modules gives
    // GF_Eleves.
    for (TypeGenreFamilles g : {TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Eleves,
                                TypeGenreFamilles::GF_Cursus, TypeGenreFamilles::GF_Modules}) {
        if (genres.Contient(g)) {
            AXi.GenreFamille = g;
            AXi.NumeroElement = element(g);
            return erreur;
        }
    }
    // The three remaining genres lead to the same resource table, so one lookup serves them all
    // and the loop below only settles the genre.
    AXi.NumeroElement = element(TypeGenreFamilles::GF_Salles);
    for (TypeGenreFamilles g :
         {TypeGenreFamilles::GF_Salles, TypeGenreFamilles::GF_Classes, TypeGenreFamilles::GF_Professeurs}) {
        if (genres.Contient(g)) {
            AXi.GenreFamille = g;
            return erreur;
        }
    }
    return erreur;
}

// --- the apprenticeship-centre family -----------------------------------------------------------

void TGestionnaireArticlesInitiauxFamille::GererArticlesPreExistants(bool AChercherSeulement)
{
    auto* familles = BaseXi()->DonnerTable<TXiFamille>();
    if (!familles)
        return;
    TEchecsArticlesInitiaux echecs;
    const QString cfa = stockagereferentiel::NomFamilleCFA;

    // A subject family "CCCA" of an older base becomes "CFA" once, when the base is opened for
    // work and no family already holds that name.
    IPtr<IRenommageFamilleCCCA> renommage = BaseXi()->GetObject<IRenommageFamilleCCCA>();
    if (renommage && renommage->NumeroFamille() != 0 && !AChercherSeulement) {
        const uint32_t numero = renommage->NumeroFamille();
        // Cleared before the attempt, so the renaming is tried once only, even if it fails or the
        // name is already taken.
        renommage->SetNumeroFamille(0);
        // The family may have gone since it was noted, and a second "CFA" must not appear. In both
        // cases the "CCCA" note is dropped and the normal search below goes on.
        if (familles->Existe(numero) && familles->NumeroArticleDeNom(cfa) == 0) {
            try {
                DonnerServiceFamille(BaseXi()->ListeProxies())->ModifierNom(numero, cfa);
                // Set even if the configuration does not activate CFA, since the method returns
                // before that test. It is set only after ModifierNom has succeeded; if that
                // throws, the search below decides.
                familles->FNumeroFamilleCFA = numero;
                echecs.Signaler();
                return;
            } catch (...) {
                echecs.Noter(stockagereferentiel::NomFamilleCFAAncien);
            }
        }
    }

    const TParametresConfiguration* configuration = ConfigurationDeBase(BaseXi());
    if (configuration && configuration->FActivationCFA) {
        uint32_t numero = familles->NumeroArticleDeNom(cfa);
        if (numero != 0) {
            TypeFamille f;
            // A family already called "CFA" may have been made for another genre. It is kept and
            // subjects are added to its genres, rather than a second family being created.
            if (!AChercherSeulement && familles->TryGet(numero, f) && !f.Genres.Contient(TypeGenreFamilles::GF_Matieres)) {
                try {
                    DonnerServiceFamille(BaseXi()->ListeProxies())->AjouterGenre(numero, TypeGenreFamilles::GF_Matieres);
                } catch (...) {
                    echecs.Noter(cfa);
                }
            }
        } else if (!AChercherSeulement) {
            try {
                DonnerServiceFamille(BaseXi()->ListeProxies())
                    ->Creer(TypeGenresFamilles{TypeGenreFamilles::GF_Matieres}, cfa, numero);
            } catch (...) {
                // Creer receives the number by reference, so it is put back to 0 in case it was
                // changed before the failure.
                numero = 0;
                echecs.Noter(cfa);
            }
        }
        // Reached in each case, so an outdated number is replaced: the family found, the one
        // created, or 0 when there is none.
        familles->FNumeroFamilleCFA = numero;
    }
    echecs.Signaler();
}

QStringList TGestionnaireArticlesInitiauxSousFamille::NomsSousFamillesCFA()
{
    return {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("A1"),
            QStringLiteral("A2")};
}

// Runs usefully only after the manager of the families, which sets FNumeroFamilleCFA; while that
// number is 0 there is no parent family and nothing is done.
void TGestionnaireArticlesInitiauxSousFamille::GererArticlesPreExistants(bool AChercherSeulement)
{
    auto* familles = BaseXi()->DonnerTable<TXiFamille>();
    auto* sousFamilles = BaseXi()->DonnerTable<TXiSousFamille>();
    const TParametresConfiguration* configuration = ConfigurationDeBase(BaseXi());
    if (!familles || !sousFamilles || !configuration || !configuration->FActivationCFA
        || familles->FNumeroFamilleCFA == 0)
        return;
    const uint32_t famille = familles->FNumeroFamilleCFA;
    TEchecsArticlesInitiaux echecs;
    for (const QString& nom : NomsSousFamillesCFA()) {
        // Searched within the CFA family only: an "A1" that belongs to another family does not
        // count, and a new one is created under CFA.
        uint32_t numero = sousFamilles->NumeroArticleDeFamilleEtNom(famille, nom);
        if (numero == 0 && !AChercherSeulement) {
            try {
                DonnerServiceSousFamille(BaseXi()->ListeProxies())->Creer(nom, famille, numero);
            } catch (...) {
                // One failed name does not stop the loop; it is noted and the remaining names are
                // still handled.
                numero = 0;
                echecs.Noter(nom);
            }
        }
        // Called once for each name, in the order of the list, with 0 when the sub-family is
        // missing in search mode or could not be created.
        sousFamilles->AjouterSousFamilleCFA(numero);
    }
    echecs.Signaler();
}

namespace {

// Passed by address in the registration below; the manager is tied to the base it receives and is
// filed under the class of the family table.
void EnregistrerGestionnaireFamille(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiFamille>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxFamille>(ABaseXi)));
}

void EnregistrerGestionnaireSousFamille(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiSousFamille>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxSousFamille>(ABaseXi)));
}

} // namespace

// Each row pairs a version limit with the reader of the layout used before it, in rising order. A
// base at 7.5.0 is past 6.0.99 and 7.0.99 but under 8.0.99, so TNetFamilleAvant9_0_0 reads it. A
// base beyond the last limit uses TNetFamille. When the layout changes again, the present class
// becomes a new last row.
TypeEnregistrementNetXi EnregistrementFamille()
{
    return {QStringLiteral("FAMILLE"),
            QStringLiteral(".FMR"),
            false,
            MetaClasseDe<TXiFamille>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetFamilleAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetFamilleAvant8_0_0>},
             {8, 0, 99, &FabriqueNetXi<TNetFamilleAvant9_0_0>}},
            &FabriqueNetXi<TNetFamille>,
            &EnregistrerGestionnaireFamille};
}

// One limit fewer than for the families, because the sub-family record did not change at 8.0.99: a
// base at 7.5.0 is already read by TNetSousFamille.
TypeEnregistrementNetXi EnregistrementSousFamille()
{
    return {QStringLiteral("SOUSFAMILLE"),
            QStringLiteral(".SFM"),
            false,
            MetaClasseDe<TXiSousFamille>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetSousFamilleAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetSousFamilleAvant8_0_0>}},
            &FabriqueNetXi<TNetSousFamille>,
            &EnregistrerGestionnaireSousFamille};
}

// The record has had its present form since 6.0.99, so there is a single older reader. The last
// entry is null because memberships have no initial articles.
TypeEnregistrementNetXi EnregistrementRelationFamille()
{
    return {QStringLiteral("RELATIONFAMILLE"),
            QStringLiteral(".RFM"),
            false,
            MetaClasseDe<TXiRelationFamille>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationFamilleAvant7_0_0>}},
            &FabriqueNetXi<TNetRelationFamille>,
            nullptr};
}

// The meta-classes of the classes of NetFamille.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetFamille, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetFamilleAvant9_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetFamilleAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetFamilleAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetSousFamille, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetSousFamilleAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetSousFamilleAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationFamille, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationFamilleAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
