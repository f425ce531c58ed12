/*
 * Builds the display texts and the sort order of classes and of their parts, which are the TD and
 * option resources. The list method sorts the numbers first, then asks for the text of each one in
 * that order and joins them. A part's text can carry its class and its partition, both reached
 * through the relation between resource and partition. Unknown numbers and other kinds of resource
 * give an empty text and are left out of the sorted list.
 */
#include "timetable/visu/RequetesVisuClasse.h"

#include "runtime/traduction/Dictionnaire.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/visu/TextesVisu.h"
#include "timetable/visu/TriRessource.h"

namespace orv {

namespace {

bool EstClasseOuPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
}

// Lets ajouterPiece see that the text already ends with a gap, as after "> ", so that no separator
// is added on top of it.
bool FinitParUnBlanc(const QString& ATexte)
{
    return !ATexte.isEmpty() && ATexte.back() == QLatin1Char(' ');
}

} // namespace

TRequetesVisuClasse::TRequetesVisuClasse(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                                         TXiRelationRessources* AXiRelationRessources,
                                         TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                         TXiLibelleClasse* AXiLibelleClasse, TRequetesRessources* ARequetesRessources)
    : FXiRessource(AXiRessource), FXiPartition(AXiPartition), FXiRelationRessources(AXiRelationRessources),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition), FXiLibelleClasse(AXiLibelleClasse),
      FRequetesRessources(ARequetesRessources)
{
}

QString TRequetesVisuClasse::StrLibelleLongClasseNumero(uint32_t ANumero) const
{
    return ANumero != 0 ? FXiLibelleClasse->NomCompletDeClasseNumero(ANumero) : QString();
}

// Three outcomes are kept apart for sorting: empty when the part has no partition,
// ValeurTriPartitionSansNom when the partition has no name, and otherwise the name.
QString TRequetesVisuClasse::ValeurTriPartitionDeTDOptNumero(uint32_t ANumero) const
{
    const uint32_t partition = ANumero != 0 ? FXiRelationRessourcePartition->NumeroPartitionDeRessourceNumero(ANumero) : 0;
    const TArticle<TypePartition>* p = partition != 0 ? FXiPartition->GetArticle(partition) : nullptr;
    if (!p)
        return QString();
    return p->Contenu.Nom.isEmpty() ? ValeurTriPartitionSansNom : p->Contenu.Nom;
}

QString TRequetesVisuClasse::GetNomDiplomeTdOptSelonParams(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                                           const QString& ASeparateur) const
{
    using P = TypeParametreAffichage;
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    if (!a || !EstClasseOuPartie(a->Contenu.Genre))
        return QString();
    const TypeRessource& r = a->Contenu;
    QString t;
    if (r.Genre == TypeGenreRessource::Classe) {
        if (AParametres.Contient(P::PAI_CodeDiplome) && !r.Code.isEmpty())
            t = r.Code;
        // Code and name are joined by " - " whatever ASeparateur is, as in "6A - Sixième A";
        // ASeparateur only comes before the long label.
        if (AParametres.Contient(P::PAI_NomDiplome))
            t = t.isEmpty() ? r.Nom : t + QStringLiteral(" - ") + r.Nom;
        if (AParametres.Contient(P::PAI_LibelleLongDiplome)) {
            const QString libelle = StrLibelleLongClasseNumero(ANumero);
            if (!libelle.isEmpty())
                t = t.isEmpty() ? libelle : t + ASeparateur + libelle;
        }
        return t;
    }

    // A part: its partition P (none: no name, no class) and the class C that P divides.
    QString nomPartition;
    // Points into the class record and stays null when the partition or its class is not found;
    // code and name are then empty and the class is not shown.
    const TypeRessource* classe = nullptr;
    const uint32_t partition = FXiRelationRessourcePartition->NumeroPartitionDeRessourceNumero(ANumero);
    if (const TArticle<TypePartition>* p = partition != 0 ? FXiPartition->GetArticle(partition) : nullptr) {
        nomPartition = p->Contenu.Nom;
        if (const TArticle<TypeRessource>* c =
                p->Contenu.NumeroClasse != 0 ? FXiRessource->GetArticle(p->Contenu.NumeroClasse) : nullptr)
            classe = &c->Contenu;
    }
    const QString codeClasse = classe ? classe->Code : QString();
    const QString nomClasse = classe ? classe->Nom : QString();

    // PAI_Diplome opens this block: for a part, PAI_CodeDiplome and PAI_NomDiplome have no effect
    // without it.
    if (AParametres.Contient(P::PAI_Diplome)) {
        if (AParametres.Contient(P::PAI_CodeDiplome) && !codeClasse.isEmpty())
            t = QLatin1Char('<') + codeClasse;
        // Closes the chevron opened with the code. With code "6A", name "Sixième A" and separator
        // ", " the text is "<6A, Sixième A> "; the name alone gives "<Sixième A> ". The code alone
        // gives "<6A>" with no blank after it, so a name that follows gets the separator.
        if (AParametres.Contient(P::PAI_NomDiplome) && !nomClasse.isEmpty())
            t = t.isEmpty() ? QLatin1Char('<') + nomClasse + QStringLiteral("> ")
                            : t + ASeparateur + nomClasse + QStringLiteral("> ");
        else if (!t.isEmpty())
            t += QLatin1Char('>');
    }
    // The partition has its own chevrons after those of the class; one without a name shows a
    // dictionary text instead.
    if (AParametres.Contient(P::PAI_Partition))
        t += QLatin1Char('<') + (nomPartition.isEmpty() ? Txt_(u"SupConstOptions1") : nomPartition) +
             QStringLiteral("> ");
    // Decided before the part's own pieces are added: "<>" stands in front only when neither class
    // nor partition was written and PAI_SansChevrons is not asked for.
    const bool marque = !AParametres.Contient(P::PAI_SansChevrons) && t.isEmpty();
    if (AParametres.Contient(P::PAI_CodeTDOpt) && !r.Code.isEmpty())
        t = marque ? QStringLiteral("<>") + r.Code : t + r.Code;
    // Adds the separator only between pieces, and "<>" only before the first one. With marque set,
    // code "G1", name "Groupe 1" and separator " ", the code gives "<>G1" and this step makes it
    // "<>G1 Groupe 1".
    const auto ajouterPiece = [&](const QString& APiece) {
        if (!t.isEmpty() && !FinitParUnBlanc(t))
            t += ASeparateur;
        t = marque && t.isEmpty() ? QStringLiteral("<>") + APiece : t + APiece;
    };
    if (AParametres.Contient(P::PAI_NomTDOpt) && !r.Nom.isEmpty())
        ajouterPiece(r.Nom);
    if (AParametres.Contient(P::PAI_LibelleLongTDOpt)) {
        const QString libelle = StrLibelleLongClasseNumero(ANumero);
        if (!libelle.isEmpty())
            ajouterPiece(libelle);
    }
    return t;
}

// Returns three values in every case, empty ones for an unknown number, because the sort keys are
// compared position by position. The chosen criterion comes first and the others separate equal
// values.
QStringList TRequetesVisuClasse::ValeursTriPromotion(uint32_t ANumero, TypeParamChampTri ACritere) const
{
    using C = TypeParamChampTri;
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    const QString code = a ? a->Contenu.Code : QString();
    const QString nom = a ? a->Contenu.Nom : QString();
    switch (ACritere) {
    case C::CT_Code:
    case C::CT_CodeTDOpt:
        return {code, nom, QString()};
    case C::CT_Nom:
    case C::CT_NomTDOpt:
        return {nom, code, QString()};
    // Sorts by long label. A resource without a label record falls back to its name, then its
    // code, and still returns three values.
    default: {
        const QString libelle = a ? FXiLibelleClasse->NomCompletDeClasseNumero(ANumero) : QString();
        const bool avecLibelle = a && FXiLibelleClasse->NumeroArticleDeClasseNumero(ANumero) != 0;
        return avecLibelle ? QStringList{libelle, nom, code} : QStringList{nom, code, QString()};
    }
    }
}

std::vector<uint32_t> TRequetesVisuClasse::GetTableauPromotionsTrieesSelonParams(
    const std::vector<uint32_t>& ATableauNumeros, const TypeParamsChampTri& AParamsTri) const
{
    using C = TypeParamChampTri;
    // The name is the criterion for classes and for parts when AParamsTri holds none for them.
    C critereClasse = C::CT_Nom;
    C criterePartie = C::CT_NomTDOpt;
    // Walks the criteria by ordinal, so the last one present wins: with CT_Code and CT_Nom
    // together, classes sort by name. The bound relies on CT_Site being the last value of the
    // enum.
    for (uint8_t o = 0; o <= uint8_t(C::CT_Site); ++o) {
        const C c = C(o);
        if (!AParamsTri.Contient(c))
            continue;
        if (c == C::CT_Code || c == C::CT_LibelleLong || c == C::CT_Nom)
            critereClasse = c;
        else
            criterePartie = c;
    }

    std::vector<TypeTriRessource> cles;
    cles.reserve(ATableauNumeros.size());
    for (uint32_t n : ATableauNumeros) {
        const TArticle<TypeRessource>* a = n != 0 ? FXiRessource->GetArticle(n) : nullptr;
        // Numbers of other resources, or of none, are left out; the others are still sorted.
        if (!a || !EstClasseOuPartie(a->Contenu.Genre))
            continue;
        // Each key has seven values: three for the class, one for the partition and three for the
        // part. The positions must mean the same in each key for the comparison to hold.
        TypeTriRessource& cle = cles.emplace_back(n);
        if (a->Contenu.Genre == TypeGenreRessource::Classe) {
            for (const QString& v : ValeursTriPromotion(n, critereClasse))
                cle.Ajouter(v);
            // A class has no partition or part values; four empty ones bring its key to seven.
            for (int i = 0; i < 4; ++i)
                cle.Ajouter(QString());
        } else {
            // Starts with the values of the part's class under the class criterion, the same three
            // that the class itself has, which groups a class with its parts.
            for (const QString& v : ValeursTriPromotion(FXiRelationRessourcePartition->NumeroClasseMere(n), critereClasse))
                cle.Ajouter(v);
            cle.Ajouter(ValeurTriPartitionDeTDOptNumero(n));
            for (const QString& v : ValeursTriPromotion(n, criterePartie))
                cle.Ajouter(v);
        }
    }
    TrierTriRessources(cles);
    return NumerosDesTriRessources(cles);
}

// The display kind has no parameter name and does not change the result; the order comes from
// AParamsTri and the content of each text from AParametresLibelles. ASeparateur works inside one
// text, not between texts.
QString TRequetesVisuClasse::StrPromotionsTDOptsSelonParams(const std::vector<uint32_t>& ATableauNumeros,
                                                            const TypeParametresAffichage& AParametresLibelles,
                                                            const TypeParamsChampTri& AParamsTri, TypeGenreAffichage,
                                                            const QString& ASeparateur) const
{
    QStringList textes;
    for (uint32_t n : GetTableauPromotionsTrieesSelonParams(ATableauNumeros, AParamsTri))
        textes.append(GetNomDiplomeTdOptSelonParams(n, AParametresLibelles, ASeparateur));
    return JoindreTextes(textes);
}

} // namespace orv
