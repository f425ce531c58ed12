// The Extract items of the booking-request lists on a base the program opened (a copy of the
// reference base, the guest connected): with the booking-request list current, "Tout extraire",
// "Extraire la sélection", "Enlever la sélection" and "Ajouter la sélection" mark the requests as
// said (every one, the selected only, the selected taken out, the selected added); with the
// follow-up of one's own requests current they shape the user's own extraction the same way.
// Neither says the command is missing.

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QAction>

#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

TFicheMenus* MenusExtractionDemandes()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// The Extract item of the main menu, run as the menu runs it.
void Extraire(TFicheMenus& AMenus, QStringView AItem)
{
    QAction* item = AMenus.Item(AItem);
    ASSERT_NE(item, nullptr);
    AMenus.Executer(TypeCommandeMenu::CmdExtraireClick, item);
}

std::set<uint32_t> DemandesExtraites(TBaseXiOV& ABase)
{
    std::set<uint32_t> r;
    for (auto it = ABase.XiDemandeReservation()->Numeros(); it.Suivant();)
        if (ABase.XiDemandeReservation()->Get(it.Courant()).EstExtrait)
            r.insert(it.Courant());
    return r;
}

} // namespace

TEST(ExtractionDemandesBaseOuverte, LesElementsExtraireMarquentLesDemandes)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusExtractionDemandes();
        ASSERT_NE(menus, nullptr);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        const uint32_t moi = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
        ASSERT_NE(moi, 0u);
        // Three requests of the connected user, none extracted.
        std::vector<uint32_t> d;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (int i = 0; i < 3; ++i) {
                TypeDemandeReservation r;
                ABase.XiDemandeReservation()->InitialiserArticle(r);
                r.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
                r.NumeroDemandeur = moi;
                r.DomaineDemande.AjouterIntervalle(1, 4);
                r.EstExtrait = false;
                d.push_back(ABase.XiDemandeReservation()->CreerCS(r));
            }
            for (auto it = ABase.XiDemandeReservation()->Numeros(); it.Suivant();) {
                TypeDemandeReservation r = ABase.XiDemandeReservation()->Get(it.Courant());
                if (r.EstExtrait) {
                    r.EstExtrait = false;
                    ABase.XiDemandeReservation()->ModifierCS(it.Courant(), r);
                }
            }
            t->Commit();
        }
        std::set<uint32_t> toutes;
        for (auto it = ABase.XiDemandeReservation()->Numeros(); it.Suivant();)
            toutes.insert(it.Courant());

        // The booking-request list current, the second request selected.
        const TypeGenreListe ancien = GenreListeCourant();
        DefinirGenreListeCourant(TypeGenreListe::GL_DemandeReservation);
        InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection.AffecterValeurs({d[1]});
        Extraire(*menus, u"CmdToutExtraire");
        EXPECT_EQ(DemandesExtraites(ABase), toutes) << "Tout extraire";
        Extraire(*menus, u"CmdExtraireSelection");
        EXPECT_EQ(DemandesExtraites(ABase), std::set<uint32_t>{d[1]}) << "Extraire la sélection";
        InfosListes()[size_t(TypeGenreListe::GL_DemandeReservation)].Selection.AffecterValeurs({d[0]});
        Extraire(*menus, u"CmdAjouterSelection");
        EXPECT_EQ(DemandesExtraites(ABase), (std::set<uint32_t>{d[0], d[1]})) << "Ajouter la sélection";
        Extraire(*menus, u"CmdEnleverSelection");
        EXPECT_EQ(DemandesExtraites(ABase), std::set<uint32_t>{d[1]}) << "Enlever la sélection";

        // The follow-up current: the user's own extraction.
        DefinirGenreListeCourant(TypeGenreListe::GL_SuiviDeDemandes);
        InfosListes()[size_t(TypeGenreListe::GL_SuiviDeDemandes)].Selection.AffecterValeurs({d[2]});
        const auto miennes = [&] {
            const std::vector<uint32_t> v = parametres->MesDemandesExtraites.CopierVersTableau();
            return std::set<uint32_t>(v.begin(), v.end());
        };
        Extraire(*menus, u"CmdToutExtraire");
        const std::set<uint32_t> toutesLesMiennes = miennes();
        for (uint32_t n : d)
            EXPECT_TRUE(toutesLesMiennes.contains(n)) << n;
        Extraire(*menus, u"CmdExtraireSelection");
        EXPECT_EQ(miennes(), std::set<uint32_t>{d[2]});
        Extraire(*menus, u"CmdEnleverSelection");
        EXPECT_TRUE(miennes().empty());
        DefinirGenreListeCourant(ancien);
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
