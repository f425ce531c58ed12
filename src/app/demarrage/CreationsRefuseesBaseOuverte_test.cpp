// A creation row of the teacher and room lists refused, on a base the program opened: a refusal
// of the service that is not a duplicate (a teacher or room service that refuses for lack of
// rights stands in the open base's service list for the time of the input) is told once with the
// service's reason and makes nothing; the key of a resource of the base typed again is told with
// the list's own duplicate text.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"
#include "app/testing/ServiceRemplaceEssai.h"

#include "business/services/ServicesRessources.h"
#include "business/testing/ServicesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace orv;

namespace {

// The first resource of the kind with a name: its key (name, first name, code) is one a creation
// may not repeat.
TypeRessource PremiereRessourceNommee(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre == AGenre && !r.Nom.isEmpty())
            return r;
    }
    return TypeRessource();
}

uint32_t NombreDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    uint32_t n = 0;
    for (uint32_t r : ABase.XiRessource()->NumerosArticles())
        if (ABase.XiRessource()->Get(r).Genre == AGenre)
            ++n;
    return n;
}

// Types a resource's key on the creation row of a list shown: its code kept in the row's record,
// then its texts in the list's columns.
using TSaisieCle = std::function<void(const TypeRessource& ACle)>;

// The list of class F the program registered, shown, and its creation row's key input; empty
// when the list or one of the columns is missing.
template <class F, class C, class S>
TSaisieCle ListeDeCreation(QWidget& AEcran, Possede<QWidget>& ACadre, test::TFinListeProgramme& AFin,
                           TypeGenreListe AGenre, S ASaisie, const std::vector<std::pair<C, QString TypeRessource::*>>& AColonnes)
{
    auto* fiche = test::ListeProgrammeMontree<F>(AEcran, ACadre, AFin, AGenre);
    if (!fiche)
        return {};
    std::vector<std::pair<int32_t, QString TypeRessource::*>> colonnes;
    for (const auto& [genre, champ] : AColonnes) {
        const int32_t c = test::ColonneAfficheeDe(*fiche, genre);
        if (c < 0)
            return {};
        colonnes.emplace_back(c, champ);
    }
    return [fiche, ASaisie, colonnes](const TypeRessource& ACle) {
        TypeRessource& saisie = ASaisie(*fiche->TableAffichage());
        saisie = TypeRessource();
        saisie.Code = ACle.Code;
        std::vector<std::pair<int32_t, QString>> textes;
        for (const auto& [c, champ] : colonnes)
            textes.emplace_back(c, ACle.*champ);
        test::SaisirSurLigneDeCreation(*fiche, textes);
    };
}

struct TCasCreationRefusee
{
    const char* Nom;
    TypeGenreRessource Genre;
    std::function<TSaisieCle(QWidget&, Possede<QWidget>&, test::TFinListeProgramme&)> Liste;
    // The service the list creates through, and its fake that refuses for lack of rights.
    TGUID Service;
    std::function<test::TComportementServiceEssai&(test::TServicesEssai&)> Faux;
    // The list's own text for a key already taken.
    const char16_t* CleDoublon;
};

} // namespace

TEST(CreationsRefuseesBaseOuverte, LaRessourceRefuseeDitLaRaisonDuServiceOuLeDoublon)
{
    using CP = TypeColonneProf;
    using CS = TypeColonneSalle;
    const std::vector<TCasCreationRefusee> cas{
        {"enseignant", TypeGenreRessource::Professeur,
         [](QWidget& AEcran, Possede<QWidget>& ACadre, test::TFinListeProgramme& AFin) {
             return ListeDeCreation<TFicheListeProfesseur>(
                 AEcran, ACadre, AFin, TypeGenreListe::GL_Professeur,
                 [](TAffichageListeProfesseur& ATable) -> TypeRessource& { return ATable.ProfSaisi(); },
                 std::vector<std::pair<CP, QString TypeRessource::*>>{{CP::ColProfNom, &TypeRessource::Nom},
                                                                      {CP::ColProfPrenom, &TypeRessource::Prenom}});
         },
         IServiceProfesseur::IID,
         [](test::TServicesEssai& AFaux) -> test::TComportementServiceEssai& { return *AFaux.Professeur; },
         u"SupConstCe_nom_est_déjà_dans_la_liste.10"},
        {"salle", TypeGenreRessource::Salle,
         [](QWidget& AEcran, Possede<QWidget>& ACadre, test::TFinListeProgramme& AFin) {
             return ListeDeCreation<TFicheListeSalle>(
                 AEcran, ACadre, AFin, TypeGenreListe::GL_Salle,
                 [](TAffichageListeSalle& ATable) -> TypeRessource& { return ATable.SalleSaisie(); },
                 std::vector<std::pair<CS, QString TypeRessource::*>>{{CS::ColSalleNom, &TypeRessource::Nom}});
         },
         IServiceSalle::IID, [](test::TServicesEssai& AFaux) -> test::TComportementServiceEssai& { return *AFaux.Salle; },
         u"EcrSalleRessourceExistante"},
    };
    for (const TCasCreationRefusee& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TProgrammeSurBaseEssai programme(mrOk);
        ASSERT_TRUE(programme.Preparer());
        bool verifie = false;
        QStringList messagesRefus, messagesDoublon;
        uint32_t avant = 0, apresRefus = 0, apresDoublon = 0;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
            QWidget ecran;
            ecran.resize(1000, 600);
            Possede<QWidget> cadre;
            test::TFinListeProgramme fin{cadre, {}};
            const TSaisieCle saisir = c.Liste(ecran, cadre, fin);
            ASSERT_TRUE(saisir) << "the list or its name columns are missing";
            avant = NombreDeGenre(ABase, c.Genre);

            programme.Messages.clear();
            {
                test::TServicesEssai faux;
                test::TComportementServiceEssai& refusant = c.Faux(faux);
                refusant.Levee = test::TypeLevee::RefusDroits;
                const test::TServiceRemplaceEssai remplace(ABase, c.Service, refusant);
                TypeRessource refusee;
                refusee.Nom = QStringLiteral("Refusee Essai");
                refusee.Prenom = QStringLiteral("Jean");
                saisir(refusee);
            }
            messagesRefus = programme.Messages;
            apresRefus = NombreDeGenre(ABase, c.Genre);

            const TypeRessource existante = PremiereRessourceNommee(ABase, c.Genre);
            ASSERT_FALSE(existante.Nom.isEmpty());
            programme.Messages.clear();
            saisir(existante);
            messagesDoublon = programme.Messages;
            apresDoublon = NombreDeGenre(ABase, c.Genre);
            verifie = true;
        });
        EXPECT_TRUE(programme.BaseOuverte);
        ASSERT_TRUE(verifie);
        EXPECT_EQ(messagesRefus, QStringList{QStringLiteral("Droits insuffisants")}) << "the service's reason, once";
        EXPECT_EQ(apresRefus, avant);
        EXPECT_EQ(messagesDoublon, QStringList{Txt_(c.CleDoublon)});
        EXPECT_EQ(apresDoublon, avant);
    }
}
