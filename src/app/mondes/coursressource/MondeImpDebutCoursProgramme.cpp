/*
 * Serves both as the world of the course-start print dialog and as the source its lines are read
 * from. Two stored functions lead to the display's world and to the timetable print world, and
 * they are called again for each answer, so no pointer to a base is kept. Disponible checks the
 * whole chain; the other methods lean on it and test little themselves, so it must hold before
 * they are used.
 */
#include "app/mondes/coursressource/MondeImpDebutCoursProgramme.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "controls/skin/JeuxCouleurs.h"
#include "data/basexi/ListeNetBases.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "printing/aides/CleUnique.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/coursressource/FicheAffichageDebutCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

// The base class is initialised before the members, so its two lambdas take copies of ADebut and
// it receives a copy of the catalogue pointer. Only afterwards are the parameters moved into
// FDebut and FCatalogue; moving them earlier would leave the later users with emptied ones.
TMondeImpDebutCoursProgramme::TMondeImpDebutCoursProgramme(std::function<TMondeDebutCours*()> ADebut,
                                                           std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                                           IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(
          [ADebut]() -> TBaseXiOV* {
              TMondeDebutCours* d = ADebut ? ADebut() : nullptr;
              return d ? &d->Base : nullptr;
          },
          [ADebut]() -> TCatalogueColonnes* {
              TMondeDebutCours* d = ADebut ? ADebut() : nullptr;
              // The column catalogue hangs on the user part of the base's data, so a missing world
              // or a missing user part both give null.
              auto* net = d ? NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(d->Base) : nullptr;
              return net ? CatalogueColonnes(*net) : nullptr;
          },
          ACatalogue),
      FDebut(std::move(ADebut)), FEmploi(std::move(AEmploi)), FCatalogue(std::move(ACatalogue))
{
}

TMondeImpDebutCoursProgramme::~TMondeImpDebutCoursProgramme() = default;

bool TMondeImpDebutCoursProgramme::Disponible() const
{
    TMondeDebutCours* debut = FDebut ? FDebut() : nullptr;
    auto* net = debut ? NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(debut->Base) : nullptr;
    // The order of the tests matters: FEmploi must be set before it is called, and must answer
    // before its lists are asked for.
    return FCatalogue && debut && FEmploi && FEmploi() && FEmploi()->Listes() && net && CatalogueColonnes(*net);
}

TMondeDebutCours& TMondeImpDebutCoursProgramme::Debut() const
{
    // The dialog is made only while the display's world is there (Disponible).
    return *FDebut();
}

TypeGenreListe TMondeImpDebutCoursProgramme::GenreListe() const
{
    const TMondeDebutCours& d = Debut();
    // The tab's genre is an optional function; teachers are assumed when it is not set.
    return d.GenreListe ? d.GenreListe() : TypeGenreListe::GL_Professeur;
}

TypeDecompteDonneesImp TMondeImpDebutCoursProgramme::Decompte()
{
    // The timetable print world is taken as present, as Disponible requires; only its lists are
    // tested again, and without them the counts are default ones.
    IListesImpression* listes = FEmploi()->Listes();
    if (!listes)
        return {};
    return TDecompteImp(Debut().Base, *listes).CompterRessources(GenreListe());
}

std::vector<uint32_t> TMondeImpDebutCoursProgramme::Ressources(TypeChoixDonneesImp AChoix)
{
    IListesImpression* listes = FEmploi()->Listes();
    if (!listes)
        return {};
    // The data choice comes from the dialog, but the order is fixed to the display's.
    return TListeImp(*listes).ConstruireListeDeRessource(AChoix, TypeTriPourListeImpression::trimpAffichage, GenreListe());
}

TCouleursDebutCours TMondeImpDebutCoursProgramme::CouleursParDefaut() const
{
    return CouleursDebutCoursParDefaut(JeuxCouleursReference());
}

Possede<TAffichageDebutCours> TMondeImpDebutCoursProgramme::LignesDeRessource(uint32_t ARessource)
{
    TMondeDebutCours& d = Debut();
    // A new set of lines is made for each resource and handed to the caller, so filling one leaves
    // the display's own table alone.
    auto t = FairePossede<TAffichageDebutCours>(TContexteDebutCours{d.Base, d.Parametres, d.ClasseDeployee});
    // A promotion's parts too while the user's components of classes are off.
    if (d.Base.XiRessource()->GenreRessourceNumero(ARessource) == TypeGenreRessource::Classe &&
        !d.Parametres.GetAvecComposantes(TypeGenreRessource::Classe))
        t->InitialiserAvecParties(ARessource, nullptr);
    else
        t->Initialiser(ARessource, nullptr);
    return t;
}

QString TMondeImpDebutCoursProgramme::NomRessource(uint32_t ARessource) const
{
    TMondeDebutCours& d = Debut();
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(d.Parametres);
    return TNomsRessources(d.Base, *client).NomRessource(ARessource, false, TypeGenreAffichage::GA_Liste);
}

QString TMondeImpDebutCoursProgramme::NomDocument(uint32_t ARessource) const
{
    // Uses the nullable base of FServices rather than Debut(), so a missing base gives an empty
    // name. The text comes from TCleUnique, unlike the display name given by NomRessource.
    TBaseXiOV* base = FServices.Base();
    return base ? TCleUnique::StrRessource(*base, ARessource, QStringLiteral(" ")) : QString();
}

TDateTime TMondeImpDebutCoursProgramme::PremiereDate() const
{
    return Debut().Base.ParametresTemps()->PremiereDate();
}

} // namespace orv
