/*
 * Walks the tables of the first base, pairs each with its counterpart by class and turns the
 * differences into one summary error plus one report file per differing table. ComparerBase drives
 * the loop, ComparerTableXi obtains one table's error, and EcrireRapportTable writes it.
 * ComparerTableXi relies on the comparers that ComparerBase has stored, and the translator keeps
 * its pairs from one call to the next until Reinitialiser is called.
 */
#include "selftest/comparaison/ObjetComparateur.h"

#include "data/basexi/BaseXi.h"
#include "data/xi/XiClientServeur.h"
#include "runtime/application/Progression.h"
#include "selftest/comparaison/ComparateursTables.h"
#include "selftest/comparaison/Messages.h"
#include "selftest/comparaison/internal/OutilsComparaison.h"
#include "selftest/comparaison/RapportComparaison.h"

namespace orv {

namespace {

namespace M = MessagesComparaison;
using comparaison::Texte;
using comparaison::NouvelleErreur;

} // namespace

TResultatComparaisonBases TObjetComparateur::ComparerBase(TComparateursTables& AComparateurBases, TBaseXi* ABase1,
                                                          TBaseXi* ABase2, const QString& ARepertoireLogs,
                                                          IProgression* AProgression)
{
    // Kept as a plain pointer that is not owned and stays set after the return, so the comparers
    // must outlive any later call of ComparerTableXi.
    FComparateurBases = &AComparateurBases;
    FBaseXi1 = ABase1;
    FBaseXi2 = ABase2;
    IPtr<IErreur> resultat;
    QStringList rapportsNonEcrits;
    // A null base counts as zero tables, so the loop below never dereferences one: it either fails
    // the count check or leaves nothing to walk.
    const int32_t tables1 = ABase1 ? ABase1->NombreTables() : 0;
    const int32_t tables2 = ABase2 ? ABase2->NombreTables() : 0;
    if (tables1 != tables2)
        return {NouvelleErreur(Texte(M::NombreTablesDifferent) + Texte(M::Base1Tables) + QString::number(tables1) +
                      Texte(M::Tables) + Texte(M::Base2Tables) + QString::number(tables2) + Texte(M::Tables)),
                {}};
    if (AProgression) {
        AProgression->SetValeurMin(0);
        AProgression->SetValeurMax(uint32_t(tables1));
        AProgression->Afficher();
    }
    for (int32_t i = 0; i < tables1; ++i) {
        TXiClientServeur_* table = ABase1->Table(i);
        // Paired by class and not by position. Equal counts do not prove equal classes, so the
        // counterpart can be null, which ComparerTableXi reports.
        TXiClientServeur_* homologue = ABase2->DonnerTableDeClasse(&table->ClassTypeXiCS());
        if (IPtr<IErreur> e = ComparerTableXi(table, homologue)) {
            // The first differing table creates the heading in resultat and later ones join it:
            // two differing tables give one heading with two lines.
            e->AjouterDansErreur(resultat, Texte(M::DebutComparaison));
            const TStatut s = EcrireRapportTable(ARepertoireLogs, e.get(), table->ClassTypeXiCS().Nom());
            if (!s)
                rapportsNonEcrits.append(s.Message());
        }
        // Equal tables count too, so the progress ends at its maximum.
        if (AProgression)
            AProgression->Progresser(1);
    }
    return {resultat, rapportsNonEcrits.isEmpty() ? TStatut::Succes()
                                                  : TStatut::Echec(rapportsNonEcrits.join(QLatin1Char('\n')))};
}

IPtr<IErreur> TObjetComparateur::ComparerTableXi(TXiClientServeur_* AXi1, TXiClientServeur_* AXi2)
{
    const TClasse classe = &AXi1->ClassTypeXiCS();
    if (!AXi2) {
        IPtr<IErreur> e;
        NouvelleErreur(Texte(M::TableDestAbsente))->AjouterDansErreur(e, Texte(M::EnteteTable).arg(classe->Nom()));
        return e;
    }
    TComparateurTableXi* comparateur = FComparateurBases ? FComparateurBases->DonnerComparateur(classe) : nullptr;
    // A class without a comparer yields no error and so counts as not differing.
    if (!comparateur)
        return {};
    // Every table gets the same translator, and it must be set before the comparison is launched.
    comparateur->SetTranslateurReferences(&FTranslateurReferences);
    comparateur->SetAssociationClasseComparateur(&FComparateurBases->AssociationClasseComparateur());
    return comparateur->LancerComparaison(AXi1, AXi2, FComparateurBases->GetChampsNonCompares(classe),
                                          FComparateurBases->GetChampsAAfficher(classe));
}

TStatut TObjetComparateur::EcrireRapportTable(const QString& ARepertoire, IErreur* AErreur, const QString& ANomTable)
{
    // The folder must already exist, since nothing here creates it.
    const QString fichier = RepertoireAvecSeparateur(ARepertoire) + NomRapportTable(ANomTable);
    const TStatut s = EcrireFichierTexte(fichier, TexteResultatEtFils(AErreur, QString()));
    if (!s)
        return TStatut::Echec(Texte(M::RapportNonEcrit).arg(fichier, s.Message()));
    return s;
}

} // namespace orv
