/*
 * Serves the establishment pages by going back to the base source at each call, so one object
 * stays valid while bases open and close. Reads and services come from the open base's tables and
 * proxies, and without a base they answer zero, null or an empty value. Switching student
 * management on or off is passed to the students module's procedures with a context built for the
 * call, while files and list choices go through modal dialogs whose cancellation has its own
 * answer.
 */
#include "app/mondes/etablissement/MondeEtablissementProgramme.h"

#include "app/mondes/hote/HoteEcranProgramme.h"

#include "business/textes/AffichageEleve.h"
#include "controls/dialoguesfichiers/OpenDialog.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/confirmations/EcrConfi.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "services/referentiel/InterfacesParametres.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/EtatSession.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QMenu>

namespace orv {

namespace {

// Made for the program's life: it reads the base open at each call, and its questions are
// always asked.
class TMondeEtablissementProgramme final : public THoteEcranProgramme<IMondeEtablissement>
{
public:
    TMondeEtablissementProgramme(TSourceBase ABase, TProceduresElevesEtablissement AEleves)
        : THoteEcranProgramme(std::move(ABase)), FEleves(std::move(AEleves))
    {
    }

    bool AdministrateurProfil() const override
    {
        // The profile number and the right are asked of the same object; without it the user is
        // treated as not an administrator.
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    }

    uint32_t NumeroEtablissementPrincipal() const override
    {
        const TBaseXiOV* base = BaseOuverte();
        // Zero stands for no main establishment, and Etablissement turns that zero into an empty
        // answer, so the two calls can be chained without a test.
        return base && base->XiEtablissement() ? base->XiEtablissement()->FNumeroEtablissementPrincipal : 0;
    }
    std::optional<TypeEtablissement> Etablissement(uint32_t ANumero) const override
    {
        const TBaseXiOV* base = BaseOuverte();
        TypeEtablissement etab;
        // The order matters: the base and its table are tested before TryGet, which fills etab
        // only for the return below.
        if (!base || !base->XiEtablissement() || ANumero == 0 || !base->XiEtablissement()->TryGet(ANumero, etab))
            return std::nullopt;
        return etab;
    }
    std::vector<TGenreEtablissementAffiche> GenresParLibelle() const override
    {
        std::vector<TGenreEtablissementAffiche> genres;
        const TBaseXiOV* base = BaseOuverte();
        TXiGenreEtablissement* table = base ? base->XiGenreEtablissement() : nullptr;
        if (!table)
            return genres;
        // Read through the label index: the table's current article does not move.
        for (uint32_t n : table->FIndexParLibelle->NumerosArticles()) {
            TypeGenreEtablissement g;
            // A number the table cannot read is skipped. The empty article stays in the list with
            // a blank label: if its number were 3, the entry would be 3 with an empty text, which
            // a page can offer as no kind.
            if (table->TryGet(n, g))
                genres.push_back({n, n == table->FNumeroArticleVide ? QString() : g.Libelle.EnChaine()});
        }
        return genres;
    }
    IPtr<IServiceEtablissement> ServiceEtablissement() override
    {
        // Services are taken from the current base's proxies at each call and not stored, so a
        // page that asks again after a change of base gets the new base's service.
        const TBaseXiOV* base = BaseOuverte();
        return base ? DonnerServiceEtablissement(base->ListeProxies()) : IPtr<IServiceEtablissement>();
    }

    const TParametresEtablissementEntete* Entete() const override
    {
        // The block belongs with the base open now, so the pointer should be fetched again and not
        // kept across a change of base.
        const TBaseXiOV* base = BaseOuverte();
        return base ? base->ParametresEtablissementEntete() : nullptr;
    }
    IPtr<IServiceParametresEtablissementEntete> ServiceEntete() override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? DonnerServiceParametresEtablissementEntete(base->ListeProxies())
                    : IPtr<IServiceParametresEtablissementEntete>();
    }
    const TParametresConfiguration* Configuration() const override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? base->ParametresConfiguration() : nullptr;
    }
    IPtr<IServiceParametresConfiguration> ServiceConfiguration() override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base ? DonnerServiceOV<IServiceParametresConfiguration>(base->ListeProxies())
                    : IPtr<IServiceParametresConfiguration>();
    }

    bool TableElevesPresente() const override
    {
        const TBaseXiOV* base = BaseOuverte();
        return base && base->XiEleve();
    }
    // The table test also proves that a base is open, which makes the dereference valid. The orv::
    // prefix reaches the free function that this method's name hides.
    uint32_t NombreEleves() const override { return TableElevesPresente() ? orv::NombreEleves(*BaseOuverte(), 0) : 0; }
    // The students module's own procedures: leaving it deletes every student or makes the
    // mandatory links optional, after its questions; entering it checks the students shared
    // between parts and refuses when the user cancels that check.
    bool ConfirmerDesactivationGestionEleves() override { return AbandonnerGestionParEleves(Base(), ContexteEleves()); }
    bool ActiverGestionEleves() override
    {
        // CreationFiche may be empty and is passed on as it is; the result tells the page whether
        // the activation may go on.
        return VerifierCoherenceAffectationToutesClasses(Base(), ContexteEleves(), FEleves.CreationFiche);
    }
    void AfficherColonneCursusClasses(bool AVisible) override
    {
        const TBaseXiOV* base = BaseOuverte();
        auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
        // Only the visible attribute of this one column is named in the change; without a
        // catalogue nothing happens.
        if (TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr)
            catalogue->ModifierAttributsColonne(TypeEnumereListe::ListeAffichageClasse, QStringLiteral("ColClasseCursus"),
                                                {TypeAttributColonne::ColVisible}, AVisible);
    }

    QString ChoisirFichierImage(const QString& AFiltre) override
    {
        TOpenDialog dialogue(QApplication::activeWindow());
        dialogue.SetFilter(AFiltre);
        dialogue.SetFileName(QString());
        // Cancelling gives an empty string, so the caller should read empty as no choice and leave
        // its image alone.
        return dialogue.Execute() ? dialogue.FileName() : QString();
    }
    std::optional<int> ChoisirDansListe(const QString& ATitre, const QStringList& ALignes,
                                        const QPoint& APosition) override
    {
        QMenu menu(QApplication::activeWindow());
        menu.setTitle(ATitre);
        menu.setObjectName(QStringLiteral("ChoixDansListe"));
        // Each action carries its row number, so the answer does not depend on the text: with two
        // rows both labelled A, choosing the second still gives 1.
        for (int i = 0; i < ALignes.size(); ++i)
            menu.addAction(ALignes[i])->setData(i);
        // exec blocks until the menu closes and gives null when it is dismissed. The optional
        // keeps that apart from row 0, and the number is read while the menu, which owns the
        // action, still exists.
        const QAction* choix = menu.exec(APosition);
        return choix ? std::optional<int>(choix->data().toInt()) : std::nullopt;
    }
    QStringList Polices() const override { return QFontDatabase::families(); }
    QString Traduire(QStringView ACle) const override { return Txt_(ACle); }

private:
    TContexteElevesListes ContexteEleves() const
    {
        TContexteElevesListes contexte;
        // The callback captures this, so the context must not outlive the world; both callers
        // build it as a temporary for a single call.
        contexte.ConfirmerAvecCase = [this](const QString& ATexte, const QString& ACase, bool AQuestion,
                                            bool& ACochee) {
            // The box starts unticked whatever the caller's variable held, and the dialog then
            // reports the user's choice through the same reference.
            ACochee = false;
            // The last argument is the reverse of AQuestion: a question passes false, a plain
            // message true.
            return AfficherConfirmationAvecCase(BaseOuverte(), ATexte, ACase, true, true, ACochee, QString(),
                                                !AQuestion);
        };
        // Copied even when empty, in which case the procedures have no extraction to run.
        contexte.ExtraireConcernes = FEleves.ExtraireConcernes;
        return contexte;
    }

    TProceduresElevesEtablissement FEleves;
};

} // namespace

Possede<IMondeEtablissement> CreerMondeEtablissementProgramme(TSourceBase ABase, TProceduresElevesEtablissement AEleves)
{
    // Both arguments are moved on to the world, which keeps them for its whole life; the caller
    // sees only the interface.
    return FairePossede<TMondeEtablissementProgramme>(std::move(ABase), std::move(AEleves));
}

} // namespace orv
