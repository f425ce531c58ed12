/*
 * Handles a click or typing in one cell of the course template list, according to the column's
 * genre. Name and owner edits are barred in consultation, while the eye stays active there.
 * Changes to a name or to a protected template's list go through the template service, whose
 * failure comes back as a status and is shown as a message. The owner path runs in two steps: the
 * dialog first, then the addition of the owner's group.
 */
#include "screens/parametres/modeles/InfoColonneOVModeleCours.h"

#include "business/services/ServiceModeleCours.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/cours/Administre.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/NomCopie.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/modeles/MondeModelesCours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

using Col = TypeColonneModeleCours;

} // namespace

TInfoColonneOVModeleCours::TInfoColonneOVModeleCours(const TParametresColonneModeleCours& AParametres)
    : TColonneOVListeProprietaire(AParametres)
{
}

QString TInfoColonneOVModeleCours::TitreDuGenre() const
{
    return FGenre == Col::ColModNom ? Txt_(u"SupConstNom") : QString();
}

// ---- editing

void TInfoColonneOVModeleCours::EditerCellule(bool ACreation, uint32_t AModele, int32_t ARang, int32_t ACol,
                                              int32_t ARow, TypeInfosEdition& AEdition)
{
    const bool consultation = FMonde.Consultation();
    switch (FGenre) {
    case Col::ColModNom:
        if (!consultation)
            AEdition.ContinuerEdition = EditerNom(ACreation, AModele, ACol, ARow, AEdition.ToucheFinale);
        break;
    case Col::ColModProprietaire:
        // The tests run left to right, so the dialog opens only for an existing template outside
        // consultation, and the group step only once it is validated.
        if (!ACreation && !consultation && FMonde.ModifierProprietaires({AModele})) {
            AjouterGroupeProprietaire(AModele);
            // With 5 visible articles, rank 4 goes on and rank 5 stops.
            AEdition.ContinuerEdition = ARang < int32_t(FTableAffichage.NombreArticlesVisibles());
        }
        break;
    case Col::ColModOeil:
        if (!ACreation) {
            (void)FMonde.ModifierVisibiliteModele(AModele, !FMonde.ModeleVisible(AModele));
            // Tested after the switch: under filtering, a template just hidden leaves the display,
            // so it must not stay selected.
            if (!FMonde.ModeleVisibleSelonFiltrage(AModele))
                ViderSelection();
        }
        break;
    case Col::ColModProfil:
        break;
    }
}

void TInfoColonneOVModeleCours::AjouterGroupeProprietaire(uint32_t AModele)
{
    TBaseXiOV& base = FMonde.Base();
    TypeModeleCours modele;
    TypeCopieUtilisateur proprietaire;
    // The order matters: each record is filled by its TryGet before its fields are read. An owner
    // without a group (number 0) adds nothing.
    if (!base.XiModeleCours()->TryGet(AModele, modele) || modele.ProtectionCours != TypeProtectionAcces::AccesProtege
        || FMonde.EstSuperviseur(modele.ProprietaireModele)
        || !base.XiCopieUtilisateur()->TryGet(modele.ProprietaireModele, proprietaire) || proprietaire.NoCopieGroupe == 0)
        return;
    // A group already in the list ends the method, so a repeated owner change adds no duplicate.
    for (uint32_t d : base.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(AModele)) {
        const TypeAdministre a = base.XiProtectionModeleCours()->Get(d).Administre;
        if (a.Genre == TypeGenreAdministre::Grp && a.NumeroAdministre == proprietaire.NoCopieGroupe)
            return;
    }
    // The new owner's profile keeps the use of his protected template.
    const TStatut statut = StatutDeAppel(Txt_(u"EcrParamModeleCoursModificationImpossible"), [&] {
        const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(base.ListeProxies());
        if (!service)
            return TStatut::Echec(Txt_(u"EcrParamModeleCoursModificationImpossible"));
        service->AjouterAdministre(AModele, TypeGenreAdministre::Grp, proprietaire.NoCopieGroupe);
        return TStatut::Succes();
    });
    // A failure here is only reported; the owner change made by the dialog is not undone.
    if (!statut.EstSucces())
        FMonde.Message(statut.Message(), QString());
}

bool TInfoColonneOVModeleCours::EditerNom(bool ACreation, uint32_t AModele, int32_t ACol, int32_t ARow,
                                          TypeToucheDeValidation& ATouche)
{
    TypeModeleCours existant;
    QString texte;
    if (!ACreation && FMonde.Base().XiModeleCours()->TryGet(AModele, existant))
        texte = existant.Nom;
    const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxNomModeleCours, true, ATouche, texte);
    // Cleaned before the tests below, so an input with nothing left counts as empty, and one
    // differing only by what is removed counts as unchanged.
    const QString nom = SansBlancsNiControles(texte).left(LongueurMaxNomModeleCours);
    if (!valide)
        return false;
    if (nom.isEmpty()) {
        FMonde.Bip();
        return false;
    }
    // An unchanged name makes no service call and shows no message.
    if (!ACreation && nom == existant.Nom)
        return false;
    // Filled by Creer through the capture by reference; still 0 afterwards, it counts as a failed
    // creation even if the status is a success.
    uint32_t cree = 0;
    const TStatut statut = StatutDeAppel(QString(), [&] {
        const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(FMonde.Base().ListeProxies());
        if (!service)
            return TStatut::Echec(QString());
        if (ACreation)
            service->Creer(nom, cree);
        else
            service->ModifierNom(AModele, nom);
        return TStatut::Succes();
    });
    if (!statut.EstSucces() || (ACreation && cree == 0)) {
        FMonde.Bip();
        FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
        return false;
    }
    Montrer({ACreation ? cree : AModele});
    // Only the creation row goes on, for the next template.
    return ACreation;
}

} // namespace orv
