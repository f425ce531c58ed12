// The cursus and modules' kind over bases built in the test, with the real cursus, subject and
// typology services: the lines and their numbers, a module of no cursus after all cursus, the
// typology columns, a file exported and read back into an empty base, and a contribution the
// cursus already holds passed over.

#include "exchange/genres/cursus/ExportCursusEtModules.h"
#include "exchange/genres/cursus/ImportCursusEtModules.h"

#include "domain/cursus/GenreApport.h"
#include "domain/matieres/TypologieCours.h"
#include "exchange/genres/cursus/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/recherche/RechercheCursus.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

class CursusEtModules : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_exchange_genres_cursus(); }
};

// The course typology of that name (with a "~" the field name drops).
uint32_t Typologie(test::TBaseImportOVEssai& B, const QString& ANom)
{
    TypeTypologieCours t;
    B.Base->XiTypologieCours()->InitialiserArticle(t);
    t.Nom = ANom;
    return B.Base->XiTypologieCours()->CreerCS(t);
}

uint32_t Apport(test::TBaseImportOVEssai& B, const QString& AMatiere, TypeGenreApport AGenre, uint32_t AElement,
                uint32_t ALibelle = 0)
{
    const TContexteRechercheImport c = B.Contexte();
    const uint32_t m = TrouverOuCreerMatiere(c, AMatiere, QString()).Numero;
    const uint32_t a = TrouverOuCreerMatiereCursus(c, m, AGenre, AElement, ALibelle, 3).Numero;
    EXPECT_NE(a, 0u) << AMatiere.toStdString();
    return a;
}

class TCibleEssai : public TCibleExport
{
public:
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        QStringList textes;
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur)) {
            textes << valeur.toString();
            valeur = QVariant();
        }
        Lignes.push_back(textes);
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    mutable TOptionsFormatExportOV Options;
    std::vector<QStringList> Lignes;
};

std::vector<QStringList> Exporter(test::TBaseImportOVEssai& B, const QStringList& AChamps)
{
    Possede<TExportCursusEtModules> exp = Creer<TExportCursusEtModules>();
    exp->SetXiBase(B.Base);
    exp->SetNombreTuple(-1);
    TCibleEssai cible;
    TCorrespondanceExport correspondance(QStringLiteral("Cursus"));
    for (const QString& nom : AChamps) {
        TChampExport* champ = exp->GetChampParPath(nom);
        EXPECT_NE(champ, nullptr) << nom.toStdString();
        correspondance.AjouterChampAExporter(champ);
    }
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

QString Texte(const std::vector<QStringList>& ALignes)
{
    QStringList lignes;
    for (const QStringList& l : ALignes)
        lignes << l.join(u';');
    return lignes.join(u'\n');
}

// Cursus C: module M with subjects S1 and S2 under the label "Langues", S1 of 1h30 of "Cours
// magistral"; C's own S3. Module N, of no cursus, with S4.
void Remplir(test::TBaseImportOVEssai& B, uint32_t ATypologie)
{
    const TContexteRechercheImport c = B.Contexte();
    const uint32_t cursus = TrouverOuCreerCursus(c, u"C"_qs, u"c"_qs).Numero;
    const uint32_t m = TrouverOuCreerModule(c, u"M"_qs, u"m"_qs).Numero;
    ASSERT_NE(TrouverOuCreerRelationCursusModule(c, cursus, m).Numero, 0u);
    const uint32_t langues = TrouverOuCreerLibelleMatiereCursus(c, u"Langues"_qs, TypeGenreApport::ApportModule, m, 6).Numero;
    const uint32_t s1 = Apport(B, u"S1"_qs, TypeGenreApport::ApportModule, m, langues);
    ASSERT_TRUE(ModifierQuotiteMatiereCursus(c, s1, ATypologie, 150));
    (void)Apport(B, u"S2"_qs, TypeGenreApport::ApportModule, m, langues);
    (void)Apport(B, u"S3"_qs, TypeGenreApport::ApportCursus, cursus);
    const uint32_t n = TrouverOuCreerModule(c, u"N"_qs, QString()).Numero;
    (void)Apport(B, u"S4"_qs, TypeGenreApport::ApportModule, n);
}

TEST_F(CursusEtModules, LesLignesEtLeursNumeros)
{
    test::TBaseImportOVEssai B;
    Remplir(B, Typologie(B, u"Cours~magistral"_qs));
    EXPECT_EQ(Texte(Exporter(B, {u"NUMERO"_qs, u"CURNOM"_qs, u"MODNOM"_qs, u"NATURE"_qs, u"MATNOM"_qs, u"MATECTS"_qs,
                                 u"TYPE_Coursmagistral"_qs}))
                  .toStdString(),
              "1.1.1;C;M;Obligatoire à choix;Langues;6;0h00\n"
              "1.1.2;C;M;AuChoix;S1;3;1h30\n"
              "1.1.3;C;M;AuChoix;S2;3;0h00\n"
              "1.2.1;C;;Obligatoire;S3;3;0h00\n"
              "2.1.1;;N;Obligatoire;S4;3;0h00");
}

TEST_F(CursusEtModules, UnFichierExporteRelueDansUneBaseVideRedonneLesMemesLignes)
{
    const QStringList champs{u"CURCODE"_qs, u"CURNOM"_qs, u"MODCODE"_qs, u"MODNOM"_qs, u"NATURE"_qs, u"MATCODE"_qs,
                             u"MATNOM"_qs, u"MATID"_qs, u"MATECTS"_qs, u"TYPE_Coursmagistral"_qs};
    std::vector<QStringList> fichier;
    {
        test::TBaseImportOVEssai A;
        Remplir(A, Typologie(A, u"Cours~magistral"_qs));
        fichier = Exporter(A, champs);
    }
    test::TBaseImportOVEssai B;
    (void)Typologie(B, u"Cours~magistral"_qs);
    Possede<TImportCursusEtModules> imp = Creer<TImportCursusEtModules>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : champs) {
        TChampImportExport* champ = imp->ChercherChampParNomRef(colonne);
        ASSERT_NE(champ, nullptr) << colonne.toStdString();
        correspondance.Associer(colonne, champ);
    }
    test::TSourceImportScriptee source(champs, fichier);
    test::TRapportErreursEssai rapport;
    EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), int32_t(fichier.size()));
    EXPECT_EQ(Texte(Exporter(B, champs)).toStdString(), Texte(fichier).toStdString());
}

// A subject already contributing to the cursus is not given to a module of it: that contribution
// is passed over, the line still taken (the module, of no contribution, is written after the
// cursus, alone).
TEST_F(CursusEtModules, UnApportDejaDansLeCursusEstPasse)
{
    test::TBaseImportOVEssai B;
    const TContexteRechercheImport c = B.Contexte();
    const uint32_t cursus = TrouverOuCreerCursus(c, u"C"_qs, QString()).Numero;
    (void)Apport(B, u"S"_qs, TypeGenreApport::ApportCursus, cursus);
    ASSERT_NE(TrouverOuCreerRelationCursusModule(c, cursus, TrouverOuCreerModule(c, u"M"_qs, QString()).Numero).Numero, 0u);
    Possede<TImportCursusEtModules> imp = Creer<TImportCursusEtModules>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    const QStringList colonnes{u"CURNOM"_qs, u"MODNOM"_qs, u"MATNOM"_qs};
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : colonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(colonnes, {{u"C"_qs, u"M"_qs, u"S"_qs}});
    EXPECT_EQ(imp->LancerImport(source, correspondance, nullptr), 1);
    EXPECT_EQ(Texte(Exporter(B, {u"NUMERO"_qs, u"CURNOM"_qs, u"MODNOM"_qs, u"MATNOM"_qs})).toStdString(),
              "1.1.1;C;;S\n2.1.1;;M;");
}

} // namespace
} // namespace orv
