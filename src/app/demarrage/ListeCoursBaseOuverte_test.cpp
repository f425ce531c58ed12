// The course list on a base the program opened: the program started on a copy of the reference
// base with a guest connected. The frame the registry makes under "TFicheListeCours2" is the
// course list over the program's world: it shows the base's courses, two selected rows reach the
// main course sheet, and deleting a selected course after the confirmation takes it out of the
// base and of the list.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SallesLibresProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/parametres/InfosListes.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// The course list as the composition shows it: made by the registry, shown in a panel, filled.
struct TListeCoursProgrammeEssai
{
    TListeCoursProgrammeEssai()
    {
        Parent = std::make_unique<QWidget>();
        Parent->resize(1000, 700);
        QWidget* cadre = TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheListeCours2::NomClasse),
                                                                  Parent.get());
        Ecran = dynamic_cast<TFicheListeCours2*>(cadre);
        if (!Ecran)
            return;
        Ecran->AfficherDansParent(Parent.get());
        QRect r(0, 0, 1000, 700);
        Ecran->RetaillerAffichage(nullptr, r);
        Ecran->ActualiserListe();
    }
    ~TListeCoursProgrammeEssai()
    {
        if (Ecran) {
            Ecran->Retirer();
            std::unique_ptr<QWidget> fin(Ecran.data());
        }
        Parent.reset();
    }
    void Selectionner(const std::vector<uint32_t>& ACours)
    {
        TAffichageListeCours& table = *Ecran->TableAffichage();
        Ecran->Liste()->DeselectionnerLignes();
        for (uint32_t c : ACours)
            Ecran->Liste()->AjouterSelection(table.RangDuNumero(c));
        Ecran->ListeCoursSurSelection();
    }

    std::unique_ptr<QWidget> Parent;
    QPointer<TFicheListeCours2> Ecran;
};

} // namespace

TEST(ListeCoursBaseOuverte, MontreLesCoursChargeLaFicheEtSupprime)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, listeCourante = false, deuxSurFiche = false, supprimeDeLaBase = false,
         supprimeDeLaListe = false;
    uint32_t lignes = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // Two extracted simple courses besides the base's own.
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        for (uint32_t place : {2u, 4u}) {
            const uint32_t c = test::CreerCoursDixSemainesEssai(ABase, place);
            TypeCours cours = ABase.XiCours()->Get(c);
            cours.EstExtrait = true;
            (void)ABase.XiCours()->ModifierArticle(c, cours);
        }
        t->Commit();
        TListeCoursProgrammeEssai liste;
        ecran = liste.Ecran != nullptr;
        ASSERT_TRUE(ecran);
        listeCourante = GenreListeCourante() == TypeGenreListe::GL_Cours;
        TAffichageListeCours& table = *liste.Ecran->TableAffichage();
        lignes = table.NombreArticlesVisibles();
        // Two courses without children that are no child either.
        std::vector<uint32_t> simples;
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles() && simples.size() < 2; ++rang) {
            const uint32_t c = table.NumeroDuRang(rang);
            if (c != 0 && !ABase.XiCours()->EstFils(c) && ABase.RequetesCours()->NombreFils(c) == 0)
                simples.push_back(c);
        }
        ASSERT_EQ(simples.size(), 2u);
        liste.Selectionner(simples);
        TypeFicheCours* fiche = programme.Operations()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        deuxSurFiche = fiche->Cours.contains(simples[0]) && fiche->Cours.contains(simples[1]);

        liste.Selectionner({simples[0]});
        liste.Ecran->SupprimerSelection();
        supprimeDeLaBase = !ABase.XiCours()->Existe(simples[0]);
        supprimeDeLaListe = table.RangDuNumero(simples[0]) == 0 && table.RangDuNumero(simples[1]) != 0;
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(listeCourante);
    EXPECT_GE(lignes, 4u);
    EXPECT_TRUE(deuxSurFiche);
    EXPECT_TRUE(supprimeDeLaBase) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(supprimeDeLaListe);
}
