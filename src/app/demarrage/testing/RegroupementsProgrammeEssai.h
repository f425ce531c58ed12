#pragma once
// For the program tests of the group prints: the reference base has no group of its own, so its
// copy gets one grouping over its first class and one without parts; the print then runs on it
// and on the base of school size.
//
//   test::ImprimerRegroupementsSurLesDeuxBases<TFicheImpGroupeListe>(
//       [] { ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeGroupe>(adresse), nullptr); },
//       [](const test::TProgrammeSurBaseEssai& p, const test::TImpressionListeGenre& i, const QString& classe, bool ecole) {...});

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/ressources/Ressource.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

namespace orv::test {

// A grouping named ANom, its code the name's first three letters; its number.
inline uint32_t CreerRegroupementEssai(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserArticle(r);
    r.Genre = TypeGenreRessource::Groupe;
    r.Nom = ANom;
    r.Code = ANom.left(3);
    return ABase.XiRessource()->CreerCS(r);
}

// In one transaction: "Sport du jeudi" over the base's first named class, "Atelier sans partie"
// without parts. AClasse gets the class's name.
inline void CreerRegroupementsEssai(TNetBaseTrans& ANet, TBaseXiOV& ABase, QString& AClasse)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    uint32_t premiere = 0;
    for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre == TypeGenreRessource::Classe && !r.Nom.isEmpty()) {
            premiere = n;
            AClasse = r.Nom;
            break;
        }
    }
    ASSERT_NE(premiere, 0u) << "the reference base has a class";
    const uint32_t sport = CreerRegroupementEssai(ABase, QStringLiteral("Sport du jeudi"));
    (void)CreerRegroupementEssai(ABase, QStringLiteral("Atelier sans partie"));
    EXPECT_NE(RelierRessourcesImpression(ABase, sport, premiere), 0u);
    t->Commit();
}

// The group print of class TFiche on a copy of the reference base (its groupings made as
// CreerRegroupementsEssai makes them), then on the base of school size (ORV_BASE_ECOLE): every
// grouping listed, the display shown by AAfficher, "Imprimer" printing every row to PDF, read
// back; then AVerifier with the program, the print, the class's name (empty on the school base)
// and whether it is the school base.
template <class TFiche>
void ImprimerRegroupementsSurLesDeuxBases(
    const std::function<void()>& AAfficher,
    const std::function<void(const TProgrammeSurBaseEssai&, const TImpressionListeGenre&, const QString&, bool)>& AVerifier)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school base");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer(source));
        InstallerCatalogueImpressionListe(programme);
        TImpressionListeGenre impression;
        QString classe;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            if (source.isEmpty()) {
                ASSERT_NO_FATAL_FAILURE(CreerRegroupementsEssai(ANet, ABase, classe));
            }
            impression.Noms = ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Groupe);
            ASSERT_FALSE(impression.Noms.isEmpty());
            ASSERT_NO_FATAL_FAILURE(AAfficher());
            impression.Bilan = ImprimerListeEnPdf<TFiche>(programme, dossier.path());
        });
        if (impression.Bilan.Fichiers.size() == 1)
            impression.Texte = TexteDuPdf(QDir(dossier.path()).filePath(impression.Bilan.Fichiers.first()));
        AVerifier(programme, impression, classe, !source.isEmpty());
    }
}

} // namespace orv::test
