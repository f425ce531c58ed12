// The cursus and modules' kind over bases built in the test, with the real cursus, subject and
// typology services: the lines and their numbers, a module of no cursus after all cursus, the
// typology columns, a file exported and read back into an empty base, a contribution the
// cursus already holds passed over, and the typology fields of the base handed in (a second base
// beside the current one), on the kinds and on the dialogs' views.

#include "exchange/genres/cursus/ExportCursusEtModules.h"
#include "exchange/genres/cursus/ImportCursusEtModules.h"

#include "domain/cursus/GenreApport.h"
#include "domain/matieres/TypologieCours.h"
#include "exchange/genres/cursus/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ImportExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/recherche/RechercheCursus.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "business/testing/BaseEssaiRelations.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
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

// The names of the kind's top-level fields, in order.
QString NomsDesChamps(const TImportExport& AKind)
{
    QStringList noms;
    for (int32_t i = 0; i < AKind.GetNbChamps(); ++i)
        noms << AKind.GetChamp(i)->Nom();
    return noms.join(u';');
}

// A course typology of that name in any base.
void TypologieDans(TBaseXiOV& ABase, const QString& ANom)
{
    TypeTypologieCours t;
    ABase.XiTypologieCours()->InitialiserArticle(t);
    t.Nom = ANom;
    ASSERT_NE(ABase.XiTypologieCours()->CreerCS(t), 0u);
}

// The typology fields are those of the base handed in, not the current one's: none before a base
// is handed in, a second base's while another is current, the current base's when it is handed
// in instead, in the place of the former ones, and none again without a base.
TEST_F(CursusEtModules, LesChampsDeTypologieSuiventLaBaseDonnee)
{
    test::TBaseImportOVEssai B;
    (void)Typologie(B, u"Cours~magistral"_qs);
    test::TBaseEssaiSeconde seconde(B.Vide);
    TypologieDans(*seconde.Base, u"TP"_qs);
    TypologieDans(*seconde.Base, u"Atelier"_qs);
    const QString fixesExport = u"NUMERO;CURCODE;CURNOM;MODCODE;MODNOM;NATURE;MATCODE;MATNOM;MATID;MATECTS"_qs;
    const QString fixesImport = u"ROOT;MATIERE;MATECTS;NATURE"_qs;
    struct TCas
    {
        const char* Nom;
        std::function<Possede<TImportExport>()> Creer;
        std::function<void(TImportExport&, TBaseXiOV*)> Donner;
        QString Fixes;
    };
    const std::vector<TCas> cas{
        {"export", [] { return Possede<TImportExport>(Creer<TExportCursusEtModules>()); },
         [](TImportExport& AKind, TBaseXiOV* ABaseDonnee) { dynamic_cast<TExportOV&>(AKind).SetXiBase(ABaseDonnee); },
         fixesExport},
        {"import", [] { return Possede<TImportExport>(Creer<TImportCursusEtModules>()); },
         [](TImportExport& AKind, TBaseXiOV* ABaseDonnee) { dynamic_cast<TImportOV&>(AKind).SetXiBase(ABaseDonnee); },
         fixesImport},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Possede<TImportExport> kind = c.Creer();
        EXPECT_EQ(NomsDesChamps(*kind).toStdString(), c.Fixes.toStdString());
        c.Donner(*kind, seconde.Base);
        EXPECT_EQ(NomsDesChamps(*kind).toStdString(), (c.Fixes + u";TYPE_Atelier;TYPE_TP"_qs).toStdString());
        c.Donner(*kind, B.Base);
        EXPECT_EQ(NomsDesChamps(*kind).toStdString(), (c.Fixes + u";TYPE_Coursmagistral"_qs).toStdString());
        c.Donner(*kind, nullptr);
        EXPECT_EQ(NomsDesChamps(*kind).toStdString(), c.Fixes.toStdString());
    }
}

// The dialogs' views over a second base offer its typology columns: the kind is handed the view's
// base as soon as it is made, before its fields are offered.
TEST_F(CursusEtModules, LesVuesDUneSecondeBaseOffrentSesTypologies)
{
    test::TBaseImportOVEssai B;
    (void)Typologie(B, u"Cours~magistral"_qs);
    test::TBaseEssaiSeconde seconde(B.Vide);
    TypologieDans(*seconde.Base, u"TP"_qs);
    TContexteTypesOV contexte;
    contexte.Base = seconde.Base;
    contexte.ModulesEtCursusActives = true;
    Possede<TViewExportBaseOV> exports = Creer<TViewExportBaseOV>(contexte, false);
    exports->SetTableActive(exports->GetPositionParNomRefTable(u"Cursus"_qs));
    Possede<TViewImportBaseOV> imports = Creer<TViewImportBaseOV>(contexte, false);
    imports->SetTableActive(imports->GetPositionParNomRefTable(u"Cursus"_qs));
    for (const TViewImportExportBase* vue : {static_cast<const TViewImportExportBase*>(exports.get()),
                                             static_cast<const TViewImportExportBase*>(imports.get())}) {
        ASSERT_NE(vue->ViewTable(), nullptr);
        EXPECT_EQ(vue->GetNomRefTableCourante().toStdString(), "Cursus");
        const ListeString& champs = vue->ViewTable()->ChampsDisponibles();
        EXPECT_TRUE(champs.Contient(u"TYPE_TP"_qs));
        EXPECT_FALSE(champs.Contient(u"TYPE_Coursmagistral"_qs));
        EXPECT_EQ(vue->ViewTable()->GetLibelleChampParNom(u"TYPE_TP"_qs, false).toStdString(), "TP");
    }
}

} // namespace
} // namespace orv
