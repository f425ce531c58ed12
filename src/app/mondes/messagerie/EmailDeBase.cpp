/*
 * Serves the e-mail commands of one open base from two objects built over the same base, settings,
 * catalogue and users' table: the source, which feeds the mail-merge data, and the world, which
 * the window and the course sheet read. A demand goes through Donnees, which gathers the
 * recipients afresh; the result is either counted or lent to the opener together with the world.
 * Nothing gathered is kept between two calls, so a count and the window opened after it can differ
 * if the base has changed.
 */
#include "app/mondes/messagerie/EmailDeBase.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/messagerie/MondeEmailProgramme.h"
#include "app/mondes/messagerie/OuvertureFenetreEmail.h"
#include "app/mondes/messagerie/SourceDonneesPublipostageProgramme.h"
#include "display/menus/gestion/CommandesPublipostage.h"
#include "display/menus/gestion/MondeMenus.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "screens/messagerie/email/ListeDestinatairesFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

// The numbers have a gap: 12 gives eModeParent, while 10, 11 or 0 give no mode, which
// AfficherFenetreEmail turns into the "unavailable" message.
std::optional<TFrameChoixDestinataires::TMode> ModeFenetreEmail(int32_t AGenre)
{
    using M = TFrameChoixDestinataires::TMode;
    switch (AGenre) {
    case 1: return M::eModeProfesseur;
    case 2: return M::eModeEleve;
    case 3: return M::eModeRegroupement;
    case 4: return M::eModeDiplome;
    case 5: return M::eModeDiplomeIntervenant;
    case 6: return M::eModeSalle;
    case 7: return M::eModeSalleIntervenant;
    case 8: return M::eModeDemandeReservation;
    case 9: return M::eModeDemandeResaChoisie;
    case 12: return M::eModeParent;
    default: return std::nullopt;
    }
}

// Only AFenetre is moved, since the world alone takes it; the catalogue and the users' table go to
// both objects. FSource is declared first, so it is built before FMonde and destroyed after it.
TEmailDeBase::TEmailDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                           IPtr<IDefinitionImpressionOV> ACatalogue, std::function<QWidget*()> AFenetre,
                           TTableUtilisateursEmail AUtilisateurs)
    : FBase(ABase), FParametres(AParametres),
      FSource(FairePossede<TSourceDonneesPublipostageProgramme>(ABase, AParametres, ACatalogue, AUtilisateurs)),
      FMonde(FairePossede<TMondeEmailProgramme>(ABase, AParametres, ACatalogue, std::move(AFenetre), AUtilisateurs))
{
}

TEmailDeBase::~TEmailDeBase() = default;

std::optional<TypeGenreRessource> GenreRessourceDeListe(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Professeur: return TypeGenreRessource::Professeur;
    case TypeGenreListe::GL_Classe: return TypeGenreRessource::Classe;
    case TypeGenreListe::GL_Groupe: return TypeGenreRessource::Groupe;
    case TypeGenreListe::GL_Salle: return TypeGenreRessource::Salle;
    default: return std::nullopt;
    }
}

// Students and parents have tables of their own, so their article numbers are simply counted.
// Resources share one table and are filtered by kind on a full pass: with 3 teachers and 2 rooms
// stored, GL_Salle gives 2.
int32_t TEmailDeBase::Nombre(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Eleve: return int32_t(FBase.XiEleve()->NumerosArticles().size());
    case TypeGenreListe::GL_Parents: return int32_t(FBase.XiResponsable()->NumerosArticles().size());
    default: break;
    }
    const std::optional<TypeGenreRessource> genre = GenreRessourceDeListe(AGenre);
    if (!genre)
        return 0;
    int32_t nombre = 0;
    for (const uint32_t n : FBase.XiRessource()->NumerosArticles())
        if (const auto* a = FBase.XiRessource()->GetArticle(n); a && a->Contenu.Genre == *genre)
            ++nombre;
    return nombre;
}

// A list whose rows are not resources, such as students, answers false without the settings being
// read.
bool TEmailDeBase::AvecComposantes(TypeGenreListe AGenre)
{
    const std::optional<TypeGenreRessource> genre = GenreRessourceDeListe(AGenre);
    return genre && FParametres.GetAvecComposantes(*genre);
}

bool TEmailDeBase::ElevesGeres()
{
    return FMonde->ElevesGeres();
}

// The flag Intervenants alone picks the class here; ADemande.Genre is not looked at, so the caller
// must set both consistently.
Possede<TDonneesPublipostage> TEmailDeBase::Donnees(const TDemandeEmail& ADemande)
{
    return ADemande.Intervenants
               ? TDonneesPublipostageIntervenants::Creer(*FSource, ADemande.GenreListe, ADemande.AvecComposantes)
               : TDonneesPublipostageListe::Creer(*FSource, ADemande.GenreListe, ADemande.AvecComposantes);
}

// Gathers the whole set only to count it, then drops it: each call costs a full gathering.
int32_t TEmailDeBase::DestinatairesAvecAdresse(const TDemandeEmail& ADemande)
{
    return int32_t(Donnees(ADemande)->GetNombreDestinatairesAvecEmail(TypeFiltresPublipostage::eListeTout));
}

void TEmailDeBase::AfficherFenetreEmail(const TDemandeEmail& ADemande, const TOuvreurFenetreEmail& AOuvrir)
{
    // Checked before Donnees, so a refused command gathers nothing.
    const std::optional<TFrameChoixDestinataires::TMode> mode = ModeFenetreEmail(ADemande.Genre);
    if (!AOuvrir || !mode) {
        SignalerCommandeIndisponible();
        return;
    }
    // This local owns the data while the opening holds bare pointers to it and to the world.
    // AOuvrir must therefore be finished with them when it returns; a window left open afterwards
    // would read freed data.
    const Possede<TDonneesPublipostage> donnees = Donnees(ADemande);
    TOuvertureFenetreEmail ouverture;
    ouverture.Monde = FMonde.get();
    ouverture.Mode = *mode;
    ouverture.Donnees = donnees.get();
    AOuvrir(ouverture);
}

// Null rubrics are skipped, and ADestinataires is added to without being emptied first.
void TEmailDeBase::AjouterDestinatairesFicheCours(const std::vector<TRubrique*>& ARubriques,
                                                  TListeDestinatairesFicheCours& ADestinataires)
{
    for (const TRubrique* r : ARubriques)
        if (r)
            ADestinataires.AjouterDestinatairesDeRubrique(*r, *FMonde);
}

// The factory receives only the arguments that do not depend on a base; TEmailDeBase's first two,
// the base and the settings, are not known at this point.
Possede<TMondeDeBase<TEmailDeBase>> CreerMondeEmail(IPtr<IDefinitionImpressionOV> ACatalogue,
                                                    std::function<QWidget*()> AFenetre, TTableUtilisateursEmail AUtilisateurs)
{
    return FairePossede<TMondePartage<TEmailDeBase>>(
        QStringLiteral("messagerie électronique"),
        ecrans::FabriqueMonde<TEmailDeBase>(ACatalogue, AFenetre, AUtilisateurs));
}

} // namespace orv
