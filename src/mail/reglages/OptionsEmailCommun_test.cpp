// The address book and the common e-mail options: the additions refused, the order kept through
// the tree (also beyond ten entries, whose names sort as text), the keys written and read, and a
// round trip through the common print options' "OptionsEmail" tree.

#include "mail/reglages/OptionsEmailCommun.h"

#include "core/proprietes/Proprietes.h"
#include "printing/options/OptionsImpressionCommun.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

using O = TOptionsEmailCommun::TypeOrigineEnvoiMail;

TEST(TableEmailDestinataires, Cas)
{
    struct TCas
    {
        const char* Nom;
        std::function<void(TTableEmailDestinataires&)> Action;
        bool AttenduAjout;
        QStringList Attendus;  // "nom|email" in order
    };
    const auto deux = [](TTableEmailDestinataires& T) {
        T.AjouterElement("Hélène", "h@lycee.fr");
        T.AjouterElement("Paul", "p@lycee.fr");
    };
    const TCas cas[] = {
        {"adresse vide refusée",
         [&](TTableEmailDestinataires& T) {
             deux(T);
             EXPECT_FALSE(T.AjouterElement("Sans", ""));
         },
         false, {"Hélène|h@lycee.fr", "Paul|p@lycee.fr"}},
        {"adresse déjà là refusée",
         [&](TTableEmailDestinataires& T) {
             deux(T);
             EXPECT_FALSE(T.AjouterElement("Autre", "h@lycee.fr"));
         },
         false, {"Hélène|h@lycee.fr", "Paul|p@lycee.fr"}},
        {"la casse compte",
         [&](TTableEmailDestinataires& T) {
             deux(T);
             EXPECT_TRUE(T.AjouterElement("H", "H@lycee.fr"));
         },
         true, {"Hélène|h@lycee.fr", "Paul|p@lycee.fr", "H|H@lycee.fr"}},
        {"ajout d'une liste, et d'elle-même",
         [&](TTableEmailDestinataires& T) {
             TTableEmailDestinataires autre;
             autre.AjouterElement("Paul bis", "p@lycee.fr");
             autre.AjouterElement("Zoé", "z@lycee.fr");
             deux(T);
             T.Add(autre);
             T.Add(T);
         },
         true, {"Hélène|h@lycee.fr", "Paul|p@lycee.fr", "Zoé|z@lycee.fr"}},
    };
    for (const TCas& c : cas) {
        TTableEmailDestinataires t;
        c.Action(t);
        QStringList lus;
        for (int32_t i = 0; i < t.NombreElements(); ++i)
            lus << t.NomDeElement(i) + QLatin1Char('|') + t.EmailDeElement(i);
        EXPECT_EQ(lus, c.Attendus) << c.Nom;
        EXPECT_EQ(t.NomDeEmail("inconnu@lycee.fr"), QString()) << c.Nom;
        EXPECT_EQ(t.NomDeEmail("p@lycee.fr"), "Paul") << c.Nom;
        EXPECT_EQ(t.NomDeElement(99), QString());
    }
}

TEST(TableEmailDestinataires, EcritureEtLectureGardentLOrdre)
{
    TTableEmailDestinataires t;
    for (int i = 0; i < 12; ++i)
        t.AjouterElement(QStringLiteral("Nom %1").arg(i), QStringLiteral("n%1@lycee.fr").arg(i));
    TProprietes p;
    t.EcrireProps(p);
    EXPECT_EQ(p.Get("EmailsDestinataires.No0.Nom", QString()), "Nom 0");
    EXPECT_EQ(p.Get("EmailsDestinataires.No1.Email", QString()), "n1@lycee.fr");
    EXPECT_EQ(p.Get("EmailsDestinataires.No11.Email", QString()), "n11@lycee.fr");

    // Read into a list that already has one of them: it is not repeated; entries without address
    // are dropped; the numbers give the order.
    p.Ajouter("EmailsDestinataires.No12", TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    p.Ajouter("EmailsDestinataires.No12.Nom", TypeValeurProp::DepuisChaine("Sans adresse"));
    TTableEmailDestinataires relue;
    relue.AjouterElement("Déjà", "n5@lycee.fr");
    relue.LireProps(p);
    ASSERT_EQ(relue.NombreElements(), 12);
    EXPECT_EQ(relue.NomDeElement(0), "Déjà");
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(relue.EmailDeElement(i), QStringLiteral("n%1@lycee.fr").arg(i < 6 ? i - 1 : i)) << i;

    // Written again over an older longer list: only the entries of now remain.
    TTableEmailDestinataires courte;
    courte.AjouterElement("Seul", "seul@lycee.fr");
    courte.EcrireProps(p);
    TTableEmailDestinataires une;
    une.LireProps(p);
    EXPECT_EQ(une.NombreElements(), 1);
}

TEST(OptionsEmailCommun, LireEcrireEtAllerRetourParLesOptionsDImpression)
{
    TOptionsEmailCommun o;
    o.ListeDestinataire().AjouterElement("Hélène", "h@lycee.fr");
    const O origines[] = {O::OrigineListeEtudiant, O::OrigineListeEnseignant, O::OrigineFicheCours,
                          O::OrigineListeSalle,    O::OrigineListeIntervenant, O::OrigineListeAutre};
    for (O origine : origines) {
        o.SetObjet(origine, QStringLiteral("Objet %1").arg(int(origine)));
        o.SetContenu(origine, QStringLiteral("Contenu é %1").arg(int(origine)));
    }
    o.ObjetMailCoursSansInfos = "Cours";
    o.ContenuMailCoursSansInfos = "Le cours de <<Matière>>";
    o.IdentMailCoursSansInfos = 42;
    o.FermetureApresEnvoi = true;

    // Through the common print options, as the catalogue keeps them in the user's settings.
    TOptionsImpressionCommunOV communes;
    o.EcrireOptions(communes.OptionsEmail());
    TProprietes arbre;
    communes.EcrireOptions(arbre);
    EXPECT_EQ(arbre.Get("OptionsEmail.ContenuMailCommun.FicheCours.Objet", QString()), "Objet 2");
    EXPECT_EQ(arbre.Get("OptionsEmail.ContenuMailCommun.IdentCoursSansInfos", uint32_t(0)), 42u);
    EXPECT_EQ(arbre.Get("OptionsEmail.EmailsDestinataires.No0.Email", QString()), "h@lycee.fr");
    TOptionsImpressionCommunOV relues;
    relues.LireOptions(arbre);
    TOptionsEmailCommun r;
    r.LireOptions(relues.OptionsEmail());
    for (O origine : origines) {
        EXPECT_EQ(r.Objet(origine), o.Objet(origine));
        EXPECT_EQ(r.Contenu(origine), o.Contenu(origine));
    }
    EXPECT_EQ(r.ObjetMailCoursSansInfos, "Cours");
    EXPECT_EQ(r.ContenuMailCoursSansInfos, "Le cours de <<Matière>>");
    EXPECT_EQ(r.IdentMailCoursSansInfos, 42u);
    EXPECT_FALSE(r.FermetureApresEnvoi);
    EXPECT_EQ(r.ListeDestinataire().NomDeEmail("h@lycee.fr"), "Hélène");

    // A key absent leaves its field as it was.
    TProprietes partiel;
    partiel.Ajouter("ContenuMailCommun", TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    partiel.Ajouter("ContenuMailCommun.ListeEtudiant", TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    partiel.Ajouter("ContenuMailCommun.ListeEtudiant.Objet", TypeValeurProp::DepuisChaine("Nouveau"));
    r.LireOptions(partiel);
    EXPECT_EQ(r.Objet(O::OrigineListeEtudiant), "Nouveau");
    EXPECT_EQ(r.Objet(O::OrigineFicheCours), "Objet 2");
    EXPECT_EQ(r.IdentMailCoursSansInfos, 42u);
}

} // namespace
