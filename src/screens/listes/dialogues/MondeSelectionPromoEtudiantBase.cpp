/*
 * Answers the questions of the promotion dialog from the open base and the settings of the
 * connected user. The constructor prepares the rows once, and Source then hands out that same
 * object for as long as this one lives. The settings pointer may be null, so the code that uses it
 * tests it first. Changes leave through a single service call, whose outcome is brought down to
 * one bool.
 */
#include "screens/listes/dialogues/MondeSelectionPromoEtudiantBase.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesEleves.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "screens/listes/eleves/SourcePromosEtudiantBase.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

TMondeSelectionPromoEtudiantBase::TMondeSelectionPromoEtudiantBase(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)
    : FBase(ABase), FParametres(AParametres)
{
    // Without settings the context keeps its defaults and FRubriques stays empty; the source is
    // built in both cases.
    TContexteListesRessources contexte;
    if (FParametres) {
        FRubriques = FairePossede<TRubriquesDeployeesParametres>(*FParametres, TypeGenreFamilles::GF_Classes);
        RenseignerContexteSelonParametres(contexte, *FParametres, *FRubriques, TypeGenreOccupation::GOccup_Classe);
    }
    // Comes last because it takes the context by move. FSource is declared after FRubriques, so it
    // is destroyed first.
    FSource = FairePossede<TSourcePromosEtudiantBase>(FBase, std::move(contexte));
}

TMondeSelectionPromoEtudiantBase::~TMondeSelectionPromoEtudiantBase() = default;

ISourcePromosEtudiant& TMondeSelectionPromoEtudiantBase::Source()
{
    return *FSource;
}

TDateTime TMondeSelectionPromoEtudiantBase::PremiereDate()
{
    return FBase.ParametresTemps()->PremiereDate();
}

TDateTime TMondeSelectionPromoEtudiantBase::DerniereDate()
{
    return FBase.ParametresTemps()->DerniereDateCorrecte();
}

TDateTime TMondeSelectionPromoEtudiantBase::Aujourdhui()
{
    return Date();
}

bool TMondeSelectionPromoEtudiantBase::UniquementExtraits()
{
    // False when there are no settings, the same answer as a setting that is off.
    return FParametres && FParametres->SelectionPromoUniquementExtraits;
}

void TMondeSelectionPromoEtudiantBase::DefinirUniquementExtraits(bool AValeur)
{
    if (FParametres)
        FParametres->SelectionPromoUniquementExtraits = AValeur;
}

bool TMondeSelectionPromoEtudiantBase::Consultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

std::vector<std::pair<uint32_t, QString>> TMondeSelectionPromoEtudiantBase::FamillesDePromotions()
{
    std::vector<std::pair<uint32_t, QString>> familles;
    TXiFamille* table = FBase.XiFamille();
    for (const uint32_t n : table->NumerosArticles()) {
        TypeFamille f;
        // The kind is tested first, so TryGet runs for class families only; an entry it cannot
        // read is left out.
        if (table->EstUneFamilleDuGenre(n, TypeGenreFamilles::GF_Classes) && table->TryGet(n, f))
            familles.emplace_back(n, f.Nom);
    }
    return familles;
}

bool TMondeSelectionPromoEtudiantBase::ModifierPromotions(const TypeChangementsPromosEleves& C)
{
    // Starts false, so a call that ends before the result is judged counts as a failure.
    bool reussi = false;
    const TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
        // The option asks the service to go on past an error, so a false answer can come with some
        // students already changed.
        IPtr<IResultat> r = enveloppes::ServiceDe<IServiceEleve>(FBase)->ModifierPromotionsTableau(
            C.Eleves, C.Date, C.AjouterSurAnnee, C.SupprimerSurAnnee, C.Entree, C.Sortie,
            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // A failed student or promotion in the account, or an error answered as a whole.
        const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r.get());
        // With five students and one failure, NombreEchecs is 1 and the whole change is answered
        // as failed.
        reussi = !(tableau && tableau->NombreEchecs() > 0) && !(r && r->GetEstUneErreur());
        // This success only says that the call ran; the service's verdict travels in reussi, and
        // both are needed below.
        return TStatut::Succes();
    });
    return statut && reussi;
}

void TMondeSelectionPromoEtudiantBase::Alerte(const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace orv
