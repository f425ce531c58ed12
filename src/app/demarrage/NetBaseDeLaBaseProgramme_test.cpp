// The program's worlds and the subjects and cursus list displays read the data of the user's settings file of
// the base they are handed (its column catalogue, its visibility tables, which only the open base
// keeps): the database object the list of open bases holds at that base's rank, not the one of
// the open base at rank 0. A base the list does not hold (freed, or never listed, at rank 0 too)
// answers none, and the displays over it show nothing as visible, without a crash.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/commandesmenus/VisibiliteProgramme.h"
#include "app/mondes/absences/CatalogueAbsences.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/cursus/Cursus.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// A second base beside the open one, made by the program's own instantiator at a free rank (so
// its settings file carries the program's sections), with its user's settings made; freed from
// the list with the object.
class TSecondeBaseProgramme
{
public:
    TSecondeBaseProgramme() : Rang(DonnerListeNetBases().RangLibre())
    {
        Net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(Rang));
        Base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(Rang));
        if (Net)
            Erreur = Net->InitialiserInfosUtilisateur();
    }
    ~TSecondeBaseProgramme() { LibererNetBase(Rang); }
    TSecondeBaseProgramme(const TSecondeBaseProgramme&) = delete;
    TSecondeBaseProgramme& operator=(const TSecondeBaseProgramme&) = delete;

    const uint32_t Rang;
    TSupNetBaseUtilisateur* Net = nullptr;
    TBaseXiOV* Base = nullptr;
    IPtr<IErreur> Erreur;
};

// What a world or a display answers over a base, and what it must be: the object of that base's
// settings file.
struct TCasDonneeFichier
{
    const char* Cas;
    std::function<const void*(TBaseXiOV& ABase)> Lire;
    std::function<const void*(TSupNetBaseUtilisateur& ANet)> Attendu;
};

const TCasDonneeFichier CasDonnees[] = {
    {"the absence screens' column catalogue", [](TBaseXiOV& B) -> const void* { return CatalogueColonnesAbsences(B); },
     [](TSupNetBaseUtilisateur& N) -> const void* { return CatalogueColonnes(N); }},
    {"the visibility dialog's resources",
     [](TBaseXiOV& B) -> const void* { return ContexteVisibiliteProgramme(&B).Ressources; },
     [](TSupNetBaseUtilisateur& N) -> const void* { return N.Visibilites(); }},
    {"the visibility dialog's subjects",
     [](TBaseXiOV& B) -> const void* { return ContexteVisibiliteProgramme(&B).Matieres; },
     [](TSupNetBaseUtilisateur& N) -> const void* { return TableVisibiliteElements(N, TypeElementVisible::Matiere); }},
    {"the visibility dialog's modules",
     [](TBaseXiOV& B) -> const void* { return ContexteVisibiliteProgramme(&B).Modules; },
     [](TSupNetBaseUtilisateur& N) -> const void* { return TableVisibiliteModules(N); }},
};

// A list display over ABase: whether it shows that item as visible to the user; the items of that
// kind of a base, and the kind of their visibility table.
struct TCasAffichage
{
    const char* Cas;
    TypeElementVisible Genre;
    std::function<std::vector<uint32_t>(const TBaseXiOV& ABase)> Numeros;
    std::function<bool(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, uint32_t ANumero)> Visible;
};

const TCasAffichage CasAffichages[] = {
    {"the subjects list", TypeElementVisible::Matiere,
     [](const TBaseXiOV& B) { return B.XiMatiere()->NumerosArticles(); },
     [](TBaseXiOV& B, TParametresUtilisateur& P, uint32_t N) {
         const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(P);
         const TContexteMatieres matieres{B, *client, {}};
         TContexteAffichageListeMatiere contexte(matieres);
         CompleterContexteAffichageListeMatiere(contexte);
         return contexte.MatiereVisible(N);
     }},
    {"the cursus list", TypeElementVisible::Cursus,
     [](const TBaseXiOV& B) { return B.XiCursus()->NumerosArticles(); },
     [](TBaseXiOV& B, TParametresUtilisateur& P, uint32_t N) {
         const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(P);
         const TContexteCursus cursus{B, *client, {}};
         TContexteAffichageListeCursus contexte(cursus);
         TGenreTableCursus::CompleterContexte(contexte);
         return contexte.Visible(N);
     }},
};

} // namespace

TEST(NetBaseDeLaBaseProgramme, UnMondeLitLesDonneesDuFichierDeSaBaseEtNonDeLaBaseOuverte)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& AOuverte) {
        auto* ouverte = dynamic_cast<TSupNetBaseUtilisateur*>(&ANet);
        ASSERT_NE(ouverte, nullptr);
        TSecondeBaseProgramme seconde;
        ASSERT_NE(seconde.Rang, 0u);
        ASSERT_NE(seconde.Net, nullptr) << "the program's instantiator makes the users' settings base";
        ASSERT_NE(seconde.Base, nullptr);
        ASSERT_EQ(seconde.Erreur, nullptr);
        EXPECT_EQ(NetBaseDeLaBase(*seconde.Base), seconde.Net);
        EXPECT_EQ(NetBaseDeLaBase(AOuverte), ouverte);

        // The second base's own objects: its catalogue; no visibility table, which only the open
        // base keeps (the worlds over the second base answer none, not the open base's).
        for (const TCasDonneeFichier& c : CasDonnees) {
            SCOPED_TRACE(c.Cas);
            const void* deLOuverte = c.Attendu(*ouverte);
            ASSERT_NE(deLOuverte, nullptr);
            ASSERT_NE(c.Attendu(*seconde.Net), deLOuverte);
            EXPECT_EQ(c.Lire(*seconde.Base), c.Attendu(*seconde.Net)) << "over the second base: its own file's";
            EXPECT_EQ(c.Lire(AOuverte), deLOuverte) << "over the open base: the open base's, as before";
        }

        // The subjects and cursus list displays follow the open base's visibility record over the
        // open base, and show nothing as visible over the second base, whatever the open base's
        // record says.
        ASSERT_NE(ouverte->ParametresUtilisateur(), nullptr);
        ASSERT_NE(seconde.Net->ParametresUtilisateur(), nullptr);
        for (const TCasAffichage& c : CasAffichages) {
            SCOPED_TRACE(c.Cas);
            TVisibiliteElements* table = TableVisibiliteElements(*ouverte, c.Genre);
            ASSERT_NE(table, nullptr);
            const std::vector<uint32_t> numeros = c.Numeros(AOuverte);
            ASSERT_FALSE(numeros.empty()) << "the reference base has some";
            const uint32_t numero = numeros.front();
            const bool avant = table->EstVisible(numero);
            if (!table->ModifierVisibilite(numero, true)) {
                ASSERT_TRUE(table->CreerVisibilite(numero, true));
            }
            for (const bool visible : {true, false, true}) {
                ASSERT_TRUE(table->ModifierVisibilite(numero, visible));
                EXPECT_EQ(c.Visible(AOuverte, *ouverte->ParametresUtilisateur(), numero), visible);
                EXPECT_FALSE(c.Visible(*seconde.Base, *seconde.Net->ParametresUtilisateur(), numero));
            }
            (void)table->ModifierVisibilite(numero, avant); // the record exists: made or changed above
        }
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
}

// A base the list of open bases does not hold at its rank, at rank 0 too: nothing of a settings
// file is answered over it, and the open base's is not answered in its place.
TEST(NetBaseDeLaBaseProgramme, UneBaseHorsDeLaListeNeRepondAucuneDonnee)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& AOuverte) {
        const IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
        for (const uint32_t rang : {0u, DonnerListeNetBases().RangLibre() + 3}) {
            SCOPED_TRACE(rang);
            const Possede<TBaseXiOV> horsListe = TBaseXi::CreerBase<TBaseXiOV>(rang, connecte.get());
            EXPECT_EQ(NetBaseDeLaBase(*horsListe), nullptr);
            for (const TCasDonneeFichier& c : CasDonnees) {
                SCOPED_TRACE(c.Cas);
                EXPECT_EQ(c.Lire(*horsListe), nullptr);
            }
            TParametresUtilisateur parametres(AOuverte);
            for (const TCasAffichage& c : CasAffichages) {
                SCOPED_TRACE(c.Cas);
                for (const uint32_t numero : c.Numeros(AOuverte))
                    EXPECT_FALSE(c.Visible(*horsListe, parametres, numero));
            }
        }
        // A base freed from the list answers none from then on.
        uint32_t rangLibere = 0;
        {
            TSecondeBaseProgramme seconde;
            ASSERT_NE(seconde.Base, nullptr);
            rangLibere = seconde.Rang;
        }
        EXPECT_EQ(DonnerListeNetBases().GetBaseXi(rangLibere), nullptr);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
}
