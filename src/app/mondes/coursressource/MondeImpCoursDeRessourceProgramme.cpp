/*
 * Answers the print dialog by combining the display's own state with the timetable print world
 * reached through Emploi(). The resource choice feeds both the list to print and the counts, so
 * the two must follow the same rules. For a report, CreerSources bundles the callbacks that read
 * the base, and CreerCibleEmail and DialogueEmail add the mailing side. Most answers are computed
 * again at each call, so they follow the current list and settings.
 */
#include "app/mondes/coursressource/MondeImpCoursDeRessourceProgramme.h"

#include "app/mondes/coursressource/CoursDeRessourceProgramme.h"
#include "app/mondes/coursressource/SourcesImpressionCoursDeRessource.h"
#include "app/mondes/impression/MondeImpressionCalendrierProgramme.h"
#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/communs/TableRessourcesImp.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "printing/cibleemail/DialogueEmailImp.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "screens/coursressource/FicheAffichageCoursDeRessource.h"
#include "screens/impression/coursderessource/CibleMailImprimanteCoursDeRessource.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/noms/NomsRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

namespace orv {

namespace {

// The answers of one report over the open base.
class TSourcesImpProgramme final : public ISourcesImpCoursDeRessource
{
public:
    // FCumul is made by calling FSources, so FSources has to be initialised first. The callbacks
    // inside FCumul keep the address of FSources, which ties their validity to this object staying
    // where it is.
    TSourcesImpProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TypeGenreListe AGenre,
                         const TOptionsEmailOV* AOptionsEmail, ICoursDeRessource& ATable)
        : FSources(ABase, AParametres, AGenre, AOptionsEmail), FCumul(FSources.Cumul(ATable))
    {
    }
    const TSourceCumul& Cumul() override { return FCumul; }
    const TSourceImpressionOZM& EmploiEnListe() override { return FSources.EmploiEnListe(); }

private:
    // The declaration order of these two members sets their construction order; swapping them
    // would call Cumul on an object not yet built.
    TSourcesImpressionCoursDeRessource FSources;
    TSourceCumul FCumul;
};

} // namespace

TMondeImpCoursDeRessourceProgramme::TMondeImpCoursDeRessourceProgramme(
    TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TCoursDeRessourceProgramme& ATable, TEtatCoursDeRessource& AEtat,
    std::function<std::vector<uint32_t>()> ASelection, std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
    std::function<void()> AActualiser)
    : TMondeImpressionSurEmploiProgramme(std::move(AEmploi)),
      FBase(ABase), FParametres(AParametres), FTable(ATable), FEtat(AEtat), FSelection(std::move(ASelection)),
      FActualiser(std::move(AActualiser))
{
}

TMondeImpCoursDeRessourceProgramme::~TMondeImpCoursDeRessourceProgramme() = default;

TypeGenreListe TMondeImpCoursDeRessourceProgramme::GenreListe() const
{
    // Asked afresh rather than stored, so a change of list shows in the next answer.
    return GenreListeCourant();
}

// Besides an explicit selection, a base without print lists also falls back on the display's
// selection, whatever AChoix says. In that branch AOrdreAffichage has no effect: the order is the
// one FSelection gives, and an unset FSelection gives an empty list.
std::vector<uint32_t> TMondeImpCoursDeRessourceProgramme::Ressources(TypeChoixDonneesImp AChoix, bool AOrdreAffichage)
{
    // The display's own resources for the selection; the list's extraction or all of its kind.
    if (AChoix == TypeChoixDonneesImp::impSelection || !Emploi().Listes())
        return FSelection ? FSelection() : std::vector<uint32_t>{};
    TListeImp listes(*Emploi().Listes());
    return listes.ConstruireListeDeRessource(
        AChoix, AOrdreAffichage ? TypeTriPourListeImpression::trimpAffichage : TypeTriPourListeImpression::trimpDefaut,
        GenreListe());
}

TypeDecompteDonneesImp TMondeImpCoursDeRessourceProgramme::Decompte()
{
    using C = TypeChoixDonneesImp;
    using GR = TypeGenreRessource;
    // Without the lists nothing can be counted here, so the interface's own default answer is
    // returned.
    if (!Emploi().Listes())
        return IMondeImpCoursDeRessource::Decompte();
    // The list supplies the counts of the other choices; the selection's entry is then replaced,
    // because Ressources takes the selection from the display and not from the list.
    TypeDecompteDonneesImp d = TDecompteImp(FBase, *Emploi().Listes()).CompterRessources(GenreListe());
    // The selection prints the display's own resources: counted by kind as the list counts.
    const TypeGenreListe genre = GenreListe();
    TypeDecompteImp& selection = d.GetDecompteChoix(C::impSelection);
    // Cleared before counting, so that what CompterRessources put in this entry is not added to.
    selection.Initialiser(0);
    for (const uint32_t r : Ressources(C::impSelection, false)) {
        uint32_t partie = 0;
        if (genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Groupe) {
            const GR g = FBase.XiRessource()->GenreRessourceNumero(r);
            // In a grouping list, part 0 is left to the groupings themselves, which shifts the
            // other kinds by one. A TD is therefore counted in part 1 of a class list and in part
            // 2 of a grouping list; an Option goes to 2 and 3. In lists of other genres everything
            // goes to part 0.
            const uint32_t decalage = genre == TypeGenreListe::GL_Groupe ? 1 : 0;
            partie = g == GR::Classe ? decalage : g == GR::TD ? decalage + 1 : g == GR::Option ? decalage + 2 : 0;
        }
        selection.SetDecompte(partie, selection.GetDecompte(partie) + 1);
    }
    return d;
}

TEtatAffichageImpCoursDeRessource TMondeImpCoursDeRessourceProgramme::EtatAffichage()
{
    TEtatAffichageImpCoursDeRessource e;
    e.NiveauDeploiement = FEtat.NiveauCumul;
    e.DateDebut = FEtat.DateDebut;
    e.DateFin = FEtat.DateFin;
    // A start date of zero means that no period was set. Both dates are then replaced, even if an
    // end date was present: the period starts on the base's first date and ends 364 days later,
    // which makes 365 days when both ends are counted.
    if (FBase.ParametresTemps() && e.DateDebut.Valeur() == 0) {
        e.DateDebut = FBase.ParametresTemps()->PremiereDate();
        e.DateFin = TDateTime(e.DateDebut.Valeur() + 364.0);
    }
    e.Domaine = FParametres.DomaineAffichage();
    // An empty set of weeks would leave nothing to print, so it is widened to the full one.
    if (e.Domaine.EstVide())
        e.Domaine = DomainePlein;
    e.SemainesCalendaires = FParametres.AfficherSemainesCalendaires();
    return e;
}

TAnneeCalendrier TMondeImpCoursDeRessourceProgramme::Annee()
{
    return AnneeCalendrierDeLaBase(FBase, FParametres.AfficherSemainesCalendaires());
}

Possede<ISourcesImpCoursDeRessource> TMondeImpCoursDeRessourceProgramme::CreerSources(const TOptionsEmailOV* AOptionsEmail)
{
    // The genre is read once here and handed to the sources, so a report already started keeps its
    // genre if the user changes list. AOptionsEmail is passed as a pointer and must live as long
    // as the sources.
    return FairePossede<TSourcesImpProgramme>(FBase, FParametres, GenreListe(), AOptionsEmail, FTable);
}

Possede<TCibleRapportMailImprimante> TMondeImpCoursDeRessourceProgramme::CreerCibleEmail(TRapportOldListeOV& ARapport)
{
    TMondeImpressionEmploiProgramme& e = Emploi();
    auto mail = FairePossede<TCibleMailImprimanteCoursDeRessource>(ARapport, e.Imprimante(), FBase, e.EnvoiCourriels(),
                                                                    e.Imprimantes(), e.Dialogues());
    // The address book is not a constructor argument, so it is set before the target is handed
    // over.
    mail->SetCarnetAdresses(e.CarnetAdresses());
    return mail;
}

bool TMondeImpCoursDeRessourceProgramme::DialogueEmail(TOptionsEmailOV& AOptions, bool APourPromotion)
{
    // The program's "Imprimer/Mailer", as the timetable print asks it; without one (a world made
    // before the mail screens) the mailing goes on with the saved options.
    IDialogueEmailImp* dialogue = Emploi().DialogueEmail();
    // Returning true means "go on", the same answer as a dialog that was accepted.
    if (!dialogue)
        return true;
    TDemandeEmailImp demande;
    demande.ImpressionPermise = Droits().ActivationImpressions;
    // One flag drives both promotion extras: the print-text option and the selection of teachers.
    demande.AvecOptionTexteImpression = APourPromotion;
    demande.AvecSelectionProfesseurs = APourPromotion;
    demande.Carnet = &Emploi().OptionsCommunes().OptionsEmail();
    return dialogue->Choisir(AOptions, demande, QApplication::activeWindow());
}

QString TMondeImpCoursDeRessourceProgramme::NomDocument(const TypeRessourceImp& ARessource)
{
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FParametres);
    // The genre decides how the number is read: a student's number goes to the student naming
    // function, any other number to the resource names.
    if (ARessource.Genre == TypeGenreRessourceGrilleImp::EleveImp)
        return DonnerNomEleveSelonParametres(FBase, *client, ARessource.Numero);
    return TNomsRessources(FBase, *client).NomRessource(ARessource.Numero, false, TypeGenreAffichage::GA_Liste);
}

bool TMondeImpCoursDeRessourceProgramme::AvecSitesActifs() const
{
    // A base without site settings counts as having no active sites.
    return FBase.ParametresSite() && FBase.ParametresSite()->SitesActifs();
}

IPeriodeImpression& TMondeImpCoursDeRessourceProgramme::Periode()
{
    return Emploi();
}

void TMondeImpCoursDeRessourceProgramme::ActualiserAffichage()
{
    // The callback is optional; without it the display is simply left as it is.
    if (FActualiser)
        FActualiser();
}

} // namespace orv
