// The cursus detail on a base the program opened: the program started on a copy of the reference
// base with a guest connected. The frame the registry makes under "TFicheAffichageCursus" is the
// cursus detail over the program's world: a subject put in a new cursus through the base's
// services shows on its line for the published cursus selection, and hours typed in place in a
// course type's column reach the base through the subject-in-cursus service.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "data/acces/ServicesCursus.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/EcrAffCursus.h"
#include "screens/cursus/textes/RaccourcisServiceCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(DetailCursusBaseOuverte, UneMatiereDuCursusEtSesHeuresSaisiesSurPlace)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, ligne = false, heures = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // A cursus with one subject of the base, made through the services.
        uint32_t cursus = 0;
        if (!CreerCursusEtLeRendreCourant(QStringLiteral("Cursus du détail"), QStringLiteral("CDD"), cursus))
            return;
        uint32_t matiere = 0;
        for (const uint32_t m : ABase.XiMatiere()->FIndexParLibelleEtCodeMatiere->NumerosArticles())
            if (m != ABase.XiMatiere()->FNumeroArticleVide) {
                matiere = m;
                break;
            }
        const std::vector<uint32_t> types = ABase.XiTypologieCours()->NumerosArticlesSaufTypologieAucun();
        const IPtr<IServiceMatiereCursus> service = DonnerServiceMatiereCursus(ABase.ListeProxies());
        if (!matiere || types.empty() || !service)
            return;
        uint32_t entree = 0;
        service->CreerPourLElementDuGenre(matiere, TypeGenreApport::ApportCursus, cursus, TypeNatureApport::NA_Obligatoire,
                                          0, 0, entree);
        if (!entree)
            return;
        InfosListes()[size_t(TypeGenreListe::GL_Cursus)].Selection.AffecterValeurs({cursus});

        auto parent = std::make_unique<QWidget>();
        parent->resize(1000, 700);
        QPointer<TFicheAffichageCursus> detail = dynamic_cast<TFicheAffichageCursus*>(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageCursus::NomClasse), parent.get()));
        ecran = detail != nullptr;
        if (!detail)
            return;
        detail->AfficherDansParent(parent.get());
        parent->show();
        detail->resize(900, 500);
        detail->ActualiserDetail();
        const TypeAffichageDetailCursus* L = detail->Table().GetElementDeLigne(1);
        ligne = detail->Table().NombreLignes() == 1 && L && L->NumeroMatiere == matiere
                && L->NumerosMatiereCursus == std::vector<uint32_t>{entree};

        // 1 h 30 typed in the first course type's column, validated by Enter.
        TOzMStringList& grille = *detail->ListeCursusMod()->Liste();
        const QString nom = QString::number(ABase.XiTypologieCours()->Get(types.front()).Ident);
        const int32_t numero = grille.NumeroColonneParNom(nom);
        if (numero < 1)
            return;
        bool editeurOuvert = false;
        QTimer::singleShot(0, [&editeurOuvert] {
            editeurOuvert = test::EditeurEnPlace() != nullptr;
            if (editeurOuvert)
                test::Taper(QStringLiteral("1h30"));
            else
                IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        TypeToucheDeValidation touche{};
        bool continuer = false;
        grille.Colonne(numero)->AppliquerProcedureEdition(grille.PositionAfficheeColonne(numero) - 1, grille.FixedRows(),
                                                          touche, continuer);
        const uint32_t apport = ABase.XiApportCursus()->NumeroArticleDeMatiereCursusEtType(entree, types.front());
        heures = apport != 0 && ABase.XiApportCursus()->Get(apport).QuotiteMatiere == 150;
        EXPECT_TRUE(editeurOuvert);
        if (apport != 0) {
            EXPECT_EQ(ABase.XiApportCursus()->Get(apport).QuotiteMatiere, 150);
        }
        detail->Retirer();
        std::unique_ptr<QWidget> fin(detail.data());
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_TRUE(ligne);
    EXPECT_TRUE(heures) << programme.Messages.join(QLatin1Char('|')).toStdString();
}
