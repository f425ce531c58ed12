/*
 * Sends civility changes to the civility service and turns whatever comes back, exceptions
 * included, into a status, so that callers deal with one kind of answer. Deletion works in two
 * steps: a message is first built from the civilities not in use, then the caller passes that
 * remaining set to the deletion wrapper. The in-place edit sits on top of the creation and
 * renaming wrappers and picks the alert text when they fail. The civility table's cursor is shared
 * state throughout: creation moves it, and renaming the current civility depends on it.
 */
#include "business/civilites/EnveloppesCivilites.h"

#include "business/textes/Civilites.h"
#include "core/serialisation/StatutResultat.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TypeTableauIndices.h"

namespace orv {

namespace {

TXiCivilite* TableCivilites(TBaseXiOV& ABase)
{
    return ABase.XiCivilite();
}

// Asked for inside each guarded call and not kept: a change of service list takes effect at the
// next call, and a base without a list ends in a failed status, not in an exception for the
// screen.
IPtr<IServiceCivilite> ServiceCiviliteOuvert(TBaseXiOV& ABase)
{
    return DonnerServiceCivilite(ABase.ListeProxies());
}

QString MsgServiceCivilitesSansRaison()
{
    return QStringLiteral("Le service des civilités a échoué sans donner de raison.");
}

// The alert's text, then the service's reason on its own line when there is one.
QString TexteEtRaison(const QString& ATexte, const TStatut& ARaison)
{
    // The text stands alone when the status is a success or carries no message; otherwise the
    // result reads, for example, "Ce nom est déjà dans la liste.", a line break, then "nom
    // refusé".
    return ARaison || ARaison.Message().isEmpty() ? ATexte : ATexte + QStringLiteral("\n") + ARaison.Message();
}

} // namespace

// ---- service wrappers

TStatut CreerCivilite(TBaseXiOV& ABase, const TypeChaineCourte<5>& ANom)
{
    return StatutDeAppel(MsgServiceCivilitesSansRaison(), [&] {
        uint32_t numero = 0;
        ServiceCiviliteOuvert(ABase)->Creer(ANom.EnChaine(), numero);
        // The service gives back a number only; the cursor has to be moved here for the new
        // civility to become the current one. If the table does not know that number, the creation
        // is answered as a failure.
        return TableCivilites(ABase)->_Courant()->Acceder(numero)
                   ? TStatut::Succes()
                   : TStatut::Echec(QStringLiteral("L'article créé est introuvable."));
    });
}

TStatut ModifierNomCivilite(TBaseXiOV& ABase, uint32_t ANumeroCivilite, const TypeChaineCourte<5>& ANom)
{
    return StatutDeAppel(MsgServiceCivilitesSansRaison(), [&] {
        ServiceCiviliteOuvert(ABase)->ModifierNom(ANumeroCivilite, ANom.EnChaine());
        return TStatut::Succes();
    });
}

TStatut ModifierNomCiviliteCourante(TBaseXiOV& ABase, const TypeChaineCourte<5>& ANom)
{
    // The target is whatever civility the cursor is on, so the caller positions the table
    // beforehand.
    return ModifierNomCivilite(ABase, TableCivilites(ABase)->_Courant()->Numero(), ANom);
}

TStatut SupprimerCivilites(TBaseXiOV& ABase, const TNumerosCivilite& ACivilites)
{
    // Answered before the service is asked for, so an empty set succeeds even without one.
    if (ACivilites.empty())
        return TStatut::Succes();
    const QString sansRaison = MsgServiceCivilitesSansRaison();
    return StatutDeAppel(sansRaison, [&] {
        // The result is held for the whole reading, since the status is drawn from its bare
        // pointer. It may be null, which counts as success.
        const IPtr<IResultat> r = ServiceCiviliteOuvert(ABase)->SupprimerTableau(
            ACivilites, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), sansRaison);
    });
}

// ---- confirmed deletion

TypeMessageSuppressionCivilites MessageSuppressionCivilites(TBaseXiOV& ABase, const TNumerosCivilite& ACivilites)
{
    TypeMessageSuppressionCivilites m;
    for (uint32_t c : ACivilites)
        if (!CiviliteUtilisee(ABase, c))
            m.ASupprimer.push_back(c);
    // n civilities asked for, d deletable, k in use: with three selected and two in use, d = 1 and
    // k = 2, giving "2 ... sur 3".
    const size_t n = ACivilites.size(), d = m.ASupprimer.size(), k = n - d;
    const QString espace = QStringLiteral(" "), ligne = QStringLiteral("\r\n");
    // Must come before the test d == n, which 0 and 0 would satisfy, producing a question about
    // nothing.
    if (n == 0)
        return m;
    if (d == n) {
        m.Texte = Txt_(u"SupConstVoulez-vous_supprimer3") + espace
                  + (d == 1 ? Txt_(u"SupAffCiviliteSuppressionLaCivilite") : Txt_(u"SupAffCiviliteSuppressionLesCivilites"));
        m.Question = true;
    } else if (d > 0) {
        m.Texte = (k == 1 ? Txt_(u"SupAffCiviliteUneCiviliteSur")
                          : QString::number(k) + espace + Txt_(u"SupAffCiviliteCivilitesSur"))
                  + espace + QString::number(n) + espace
                  + (k == 1 ? Txt_(u"SupConstEst_utilisée_!4") : Txt_(u"SupConstSont_utilisées_!4")) + ligne
                  + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7");
        m.Question = true;
    } else {
        // All are in use: Question stays false, so the screen shows an alert, and ASupprimer is
        // empty.
        m.Texte = Txt_(u"SupConstSuppression_impossible_:4") + espace + ligne
                  + (n == 1 ? Txt_(u"SupAffCiviliteLaCiviliteEstUtilisee")
                            : Txt_(u"SupAffCiviliteCesCivilitesSontUtilisees"));
    }
    return m;
}

// ---- in-place edit

TStatut EditerNomCivilite(TBaseXiOV& ABase, IListeCivilites& AListe, int32_t ALigne, bool& AAccepte, bool& ADeplace,
                          QString* ATitre)
{
    // Cleared at the start so that each early return leaves an empty title.
    if (ATitre)
        ATitre->clear();
    TXiCivilite* table = TableCivilites(ABase);
    TGestionCourant<TypeCivilite>* c = table->_Courant();
    const bool creation = AListe.EnCreation();
    QString texte;
    if (!creation)
        NomCiviliteCourante(ABase, texte);
    const bool valide = AListe.SaisirTexteDansCellule(ALigne, texte, LongueurMaxNomCivilite);
    // Always false when renaming. In creation it is set before the blank test, so validating an
    // empty row still counts as accepted although nothing is created.
    AAccepte = creation && valide;
    if (!valide)
        return TStatut::Succes();
    texte = texte.trimmed();
    if (texte.isEmpty())
        return TStatut::Succes();

    // A name longer than the limit is refused without a call, hence without a reason of the service.
    TStatut reussi = TStatut::Echec(QString());
    // The editor types no more than the limit; a longer text from elsewhere is refused rather
    // than cut into another name.
    if (texte.size() <= LongueurMaxNomCivilite) {
        TypeChaineCourte<5> nom;
        nom.DepuisChaine(texte);
        if (creation) {
            reussi = CreerCivilite(ABase, nom);
        } else if (c->Acceder(AListe.NumeroLigneCourante())) {
            // The rank in the name index is taken on both sides of the renaming. With M, Mme and
            // Pr, renaming Pr to "Abbé" lowers its rank and sets ADeplace, renaming M to "Sr"
            // raises it and clears ADeplace, and "Mmes" for Mme leaves the caller's value
            // untouched.
            const uint32_t rangAvant = table->FIndexParNom->RangDuNumero(c->Numero());
            reussi = ModifierNomCiviliteCourante(ABase, nom);
            if (reussi.EstSucces()) {
                const uint32_t rangApres = table->FIndexParNom->RangDuNumero(c->Numero());
                if (rangApres < rangAvant)
                    ADeplace = true;
                else if (rangApres > rangAvant)
                    ADeplace = false;
            }
        }
    }
    if (reussi.EstSucces())
        return TStatut::Succes();
    ADeplace = false;
    // Creation is tested first because the cursor then designates no civility being edited. The
    // duplicate-name text also serves for a name that is too long; in that case no service reason
    // follows it.
    if (creation || table->EstModifiable(c->Numero()))
        return TStatut::Echec(TexteEtRaison(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), reussi));
    if (ATitre)
        *ATitre = Txt_(u"SupEditeModificationImpossible");
    return TStatut::Echec(TexteEtRaison(Txt_(u"SupAffCiviliteCiviliteParDefaut"), reussi));
}

} // namespace orv
