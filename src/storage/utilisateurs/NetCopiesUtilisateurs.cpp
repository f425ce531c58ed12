#include "storage/utilisateurs/NetCopiesUtilisateurs.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "storage/utilisateurs/TablesUtilisateursOrigine.h"
#include "values/types/DescripteurType.h"

namespace orv {

namespace {

// The source of a copy read: its number in the users base, dropped when (read from the file)
// the source now bears another name.
template <class FNumero, class FNom>
uint32_t SourceLue(uint32_t AIdentOriginal, const QString& ANomCopie, TypeNetCommande ACommande, FNumero ANumeroDIdent,
                   FNom ANomSource)
{
    ITablesUtilisateursOrigine* origine = TablesUtilisateursOrigine();
    if (!origine || AIdentOriginal == 0)
        return 0;
    const uint32_t numero = ANumeroDIdent(*origine, AIdentOriginal);
    if (numero == 0 || ACommande != TypeNetCommande::C)
        return numero;
    QString nom;
    if (ANomSource(*origine, numero, nom) && nom != ANomCopie)
        return 0;
    return numero;
}

// The column "NOM" of a copy, indexed but not unique (the tables allow homonyms); the names have
// no length limit in the tables, so the column takes the longest text a VARCHAR holds in every
// dialect.
void AjouterNomCopie(TStructureTable* AInfos, const QString& ANomIndex)
{
    TStructureChamp* nom = AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 255));
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(ANomIndex, false, std::vector<TStructureChamp*>{nom}));
}

} // namespace

const TTypeInfo* TypeNetCopieGroupeUtilisateur::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetCopieGroupeUtilisateur, 12, ORV_CHAMP(TypeNetCopieGroupeUtilisateur, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetCopieGroupeUtilisateur, IdentOriginal, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetCopieGroupeUtilisateur, Nom, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetCopieUtilisateur::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetCopieUtilisateur, 16, ORV_CHAMP(TypeNetCopieUtilisateur, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetCopieUtilisateur, IdentOriginal, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetCopieUtilisateur, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeNetCopieUtilisateur, IdentCopieGroupe, TypeInfoCardinal()));
    return &ti;
}

void EnregistrerDispositionsCopiesUtilisateurs()
{
    EnregistrerDispositionNet<TypeNetCopieGroupeUtilisateur>(TypeEreDisposition::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetCopieUtilisateur>(TypeEreDisposition::edChampParChamp, 16);
}

// --- group copies -------------------------------------------------------------------------------

IPtr<IErreur> TNetCopieGroupeUtilisateur::DeserialiserArticle(const TypeNetCopieGroupeUtilisateur& ANetArticle,
                                                              TypeCopieGroupeUtilisateur& AXiArticle,
                                                              TypeNetCommande ACommande)
{
    AXiArticle.Ident = ANetArticle.Ident;
    AXiArticle.Nom = ANetArticle.Nom;
    AXiArticle.NoOriginal = SourceLue(
        ANetArticle.IdentOriginal, ANetArticle.Nom, ACommande,
        [](ITablesUtilisateursOrigine& O, uint32_t AIdent) { return O.NumeroGroupeDIdent(AIdent); },
        [](ITablesUtilisateursOrigine& O, uint32_t ANumero, QString& ANom) { return O.NomGroupe(ANumero, ANom); });
    return {};
}

IPtr<IErreur> TNetCopieGroupeUtilisateur::SerialiserArticle(const TypeCopieGroupeUtilisateur& AXiArticle,
                                                            TypeNetCopieGroupeUtilisateur& ANetArticle, uint32_t,
                                                            TypeNetCommande)
{
    ANetArticle.Ident = AXiArticle.Ident;
    ANetArticle.Nom = AXiArticle.Nom;
    ITablesUtilisateursOrigine* origine = TablesUtilisateursOrigine();
    ANetArticle.IdentOriginal = origine && AXiArticle.NoOriginal ? origine->IdentGroupeDeNumero(AXiArticle.NoOriginal) : 0;
    return {};
}

bool TNetCopieGroupeUtilisateur::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_CopieGroupeUtilisateur"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_CopieGroupeUtilisateur"));
    AjouterNomCopie(AInfos, QStringLiteral("IX_ORV_CopieGroupeUtilisateur"));
    return true;
}

void TNetCopieGroupeUtilisateur::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                        const TypeNetCopieGroupeUtilisateur& ANetArticle)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANetArticle.Ident);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANetArticle.Nom);
}

// --- user copies --------------------------------------------------------------------------------

IPtr<IErreur> TNetCopieUtilisateur::DeserialiserArticle(const TypeNetCopieUtilisateur& ANetArticle,
                                                        TypeCopieUtilisateur& AXiArticle,
                                                        TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    AXiArticle.Ident = ANetArticle.Ident;
    AXiArticle.Nom = ANetArticle.Nom;
    AXiArticle.NoOriginal = SourceLue(
        ANetArticle.IdentOriginal, ANetArticle.Nom, ACommande,
        [](ITablesUtilisateursOrigine& O, uint32_t AIdent) { return O.NumeroUtilisateurDIdent(AIdent); },
        [](ITablesUtilisateursOrigine& O, uint32_t ANumero, QString& ANom) { return O.NomUtilisateur(ANumero, ANom); });
    // A group copy that is gone leaves the user without group, silently.
    const TXiClientServeur_* groupes =
        BaseXi() ? BaseXi()->DonnerTableDeClasse(MetaClasseDe<TXiCopieGroupeUtilisateur>()) : nullptr;
    AXiArticle.NoCopieGroupe = IdentEnNumero(groupes, ANetArticle.IdentCopieGroupe, false, erreur, true, 0);
    return erreur;
}

IPtr<IErreur> TNetCopieUtilisateur::SerialiserArticle(const TypeCopieUtilisateur& AXiArticle,
                                                      TypeNetCopieUtilisateur& ANetArticle, uint32_t,
                                                      TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANetArticle.Ident = AXiArticle.Ident;
    ANetArticle.Nom = AXiArticle.Nom;
    ITablesUtilisateursOrigine* origine = TablesUtilisateursOrigine();
    ANetArticle.IdentOriginal =
        origine && AXiArticle.NoOriginal ? origine->IdentUtilisateurDeNumero(AXiArticle.NoOriginal) : 0;
    const TXiClientServeur_* groupes =
        BaseXi() ? BaseXi()->DonnerTableDeClasse(MetaClasseDe<TXiCopieGroupeUtilisateur>()) : nullptr;
    ANetArticle.IdentCopieGroupe = NumeroEnIdent(groupes, AXiArticle.NoCopieGroupe, false, erreur);
    return erreur;
}

bool TNetCopieUtilisateur::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_COPIEUTILISATEUR"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_COPIEUTILISATEUR"));
    AjouterNomCopie(AInfos, QStringLiteral("IX_ORV_COPIEUTILISATEUR"));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENTCOPIEGROUPEUTILISATEUR")));
    return true;
}

void TNetCopieUtilisateur::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                  const TypeNetCopieUtilisateur& ANetArticle)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANetArticle.Ident);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANetArticle.Nom);
    AChamps.GetChamp(QStringLiteral("IDENTCOPIEGROUPEUTILISATEUR"))->SetValeur(ANetArticle.IdentCopieGroupe);
}

TypeEnregistrementNetXi EnregistrementCopieGroupeUtilisateur()
{
    return {QStringLiteral("CopieGroupeUtilisateur"),
            QStringLiteral(".GRP"),
            false,
            MetaClasseDe<TXiCopieGroupeUtilisateur>(),
            {8, 0, 0, 0},
            {},
            &FabriqueNetXi<TNetCopieGroupeUtilisateur>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementCopieUtilisateur()
{
    return {QStringLiteral("COPIEUTILISATEUR"),
            QStringLiteral(".UTL"),
            false,
            MetaClasseDe<TXiCopieUtilisateur>(),
            {8, 0, 0, 0},
            {},
            &FabriqueNetXi<TNetCopieUtilisateur>,
            nullptr};
}

// The meta-classes of the classes of NetCopiesUtilisateurs.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetCopieGroupeUtilisateur, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetCopieUtilisateur, TNetXiOVType)

} // namespace orv
