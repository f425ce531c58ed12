#include "editing/commandes/RegroupementFiche.h"

#include "business/rubriques/Rubrique.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/EnveloppesRessources.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/CleRessource.h"
#include "domain/ressources/Ressource.h"
#include "editing/commandes/ContexteCommandesFiche.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/RefusCumules.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Shows the course sheet again on every path out of a grouping command.
class TReaffichageFicheRegroupement
{
public:
    explicit TReaffichageFicheRegroupement(IEcransOperationsCours& AEcrans) : FEcrans(AEcrans) {}
    ~TReaffichageFicheRegroupement() { FEcrans.AfficherFicheCours(true); }
    TReaffichageFicheRegroupement(const TReaffichageFicheRegroupement&) = delete;
    TReaffichageFicheRegroupement& operator=(const TReaffichageFicheRegroupement&) = delete;

private:
    IEcransOperationsCours& FEcrans;
};

bool EstGenreComposante(TypeGenreRubrique AGenre)
{
    return AGenre == TypeGenreRubrique::RubClasse || AGenre == TypeGenreRubrique::RubTD ||
           AGenre == TypeGenreRubrique::RubOption;
}

} // namespace

void NommerRegroupement(TContexteCommandesFiche& AContexte, IEcransRegroupementFiche& AEcrans)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    TReaffichageFicheRegroupement reaffichage(ops.Ecrans);
    if (!ops.Fiche)
        return;
    const QString nom = AEcrans.SaisirNomGroupe(QString());
    if (nom.isEmpty())
        return;
    TypeFicheCours& fiche = *ops.Fiche;
    TBaseXiOV& base = fiche.Base();
    // A group of that name without code is refused: the command says so itself, and any other
    // refusal with the service's reason.
    if (NumeroRessourceDeCle(*base.XiRessource(), TypeGenreRessource::Groupe, nom, QString(), QString()) != 0) {
        ops.Dialogues.Information(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"));
        return;
    }
    const TStatutOu<uint32_t> cree = CreerGroupe(base, QString(), nom, 0);
    if (!cree) {
        ops.Dialogues.Information(cree.Message(), Txt_(u"SupConstCreationModificationImpossible"));
        return;
    }
    const uint32_t groupe = cree.Valeur();
    AEcrans.MarquerRessourceExtraite(groupe);
    const std::vector<uint32_t> gardes = ListerCoursFicheSansFilsRedondants(fiche);
    const uint32_t cours = fiche.Cours.empty() ? 0 : *fiche.Cours.begin();
    // The first refusal's reason is told after the text that says what is missing.
    TStatut refusComposantes; // success while none is refused
    {
        TPatienceCommande patience(AContexte.Patience, Txt_(u"SupConstTraitement_en_cours_...7"));
        const uint32_t sauve = base.XiCours()->_Courant()->Numero();
        for (TRubrique* r : fiche.Rubriques())
            if (r->NumeroRessource() != 0 && EstGenreComposante(r->GenreRubrique()))
                GarderPremierRefus(refusComposantes, AjouterComposanteGroupe(base, r->NumeroRessource(), groupe));
        if (sauve != 0)
            (void)base.XiCours()->_Courant()->Acceder(sauve);
        fiche.Reinitialiser(ops.Parametres.DomaineAffichage());
        if (cours != 0)
            fiche.AjouterLesCours({cours});
    }
    const TStatut ajoutAuCours = cours != 0 ? AjouterRessourceViaService(base, cours, groupe,
                                                                         ops.Parametres.DomaineTraitement(), false)
                                            : TStatut::Succes();
    const bool groupeRefuse = !ajoutAuCours;
    SelectionnerCoursDansFicheCours(ops, gardes, true, true);
    ops.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    // The group exists whatever follows: the planner is told what it lacks, so that he completes
    // it by hand rather than believe the course grouped.
    if (!refusComposantes || groupeRefuse) {
        QStringList lignes;
        if (!refusComposantes)
            lignes << QStringLiteral("Certaines classes de la fiche n'ont pas pu être ajoutées au groupe « %1 ».").arg(nom)
                   << refusComposantes.Message();
        if (groupeRefuse)
            lignes << QStringLiteral("Le groupe « %1 » a été créé, mais il n'a pas pu être ajouté au cours.").arg(nom)
                   << ajoutAuCours.Message();
        ops.Dialogues.Information(lignes.join(QStringLiteral("\r\n")), Txt_(u"SupEditeModificationImpossible"));
    }
}

void ModifierNomGroupe(TContexteCommandesFiche& AContexte, IEcransRegroupementFiche& AEcrans)
{
    TContexteOperationsCours& ops = AContexte.Operations;
    TReaffichageFicheRegroupement reaffichage(ops.Ecrans);
    if (!ops.Fiche)
        return;
    uint32_t groupe = 0;
    for (TRubrique* r : ops.Fiche->RubriquesDuGenre(TypeGenreRubrique::RubGroupe))
        if (r->NumeroRessource() != 0) {
            groupe = r->NumeroRessource();
            break;
        }
    TypeRessource ressource;
    const QString actuel = groupe != 0 && ops.Fiche->Base().XiRessource()->TryGet(groupe, ressource) ? ressource.Nom
                                                                                                     : QString();
    const QString nom = AEcrans.SaisirNomGroupe(actuel);
    if (nom.isEmpty() || groupe == 0)
        return;
    // A name another group holds (the service says so): the list's text alone, the service's
    // duplicate text would say it again; any other refusal (rights, protection...) by its reason
    // alone.
    if (const TStatutRefus s = ModifierNomRessourceViaService(ops.Fiche->Base(), groupe, nom))
        ops.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    else
        ops.Dialogues.Information(s.EstDoublon() ? Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10") : s.Message());
}

} // namespace orv
