/*
 * Turns weightings into text, wraps the weighting service so that its exceptions become a bool or
 * a TStatut, sorts out which weightings may be deleted and runs the in-place edit. Several
 * functions read or move the current row of the weighting table, so order matters:
 * CreerPonderation leaves the new row current, and the edit returns to the list's row before
 * modifying it. The one setting kept here is the default display format, which FormaterPonderation
 * consults for FPDefaut and ReinitialiserPonderations restores.
 */
#include "presentation/ponderations/Ponderations.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/parcours/GardeCurseur.h"
#include "presentation/ponderations/Messages.h"
#include "core/serialisation/StatutResultat.h"
#include "platform/rtl/StatutException.h"
#include "core/objet/Immortel.h"
#include "runtime/traduction/Dictionnaire.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Format.h"
#include "timetable/base/BaseXiOV.h"

#include <cmath>

namespace orv {

namespace {

using F = TypeFormatPonderationStr;

struct TEtatPonderations
{
    TypeFormatPonderationStr FormatParDefaut = F::FPFractionSimplifiee;
};

// Built on first use, so it does not depend on the initialisation order of statics in other files.
// Callers read and write through the reference.
TEtatPonderations& EtatPonderations()
{
    static TImmortel<TEtatPonderations> etat;
    return *etat;
}

IPtr<IServicePonderation> ServicePonderationDe(TBaseXiOV& ABase)
{
    return DonnerServicePonderation(ABase.ListeProxies());
}

constexpr uint32_t Unite = ValeurPonderationUnite;

QString TexteReel(uint32_t AValeur)
{
    // Both operands are converted to double: in integers, 54000 / 36000 would give 1 and lose the
    // decimals.
    return Format(QStringLiteral("%.3f"), {double(AValeur) / double(Unite)});
}

bool UtiliseeParModele(TBaseXiOV& ABase, uint32_t ANumero)
{
    TXiModeleCours* modeles = ABase.XiModeleCours();
    TypeModeleCours masque;
    masque.NumeroPonderation = ANumero;
    return !modeles->FIndexParPonderation->TrouverNumeros(masque).empty();
}

// A course refers to a weighting through two fields, each with its own index. One search record
// carries the number in both fields and so serves both searches; the second is skipped when the
// first finds a course.
bool UtiliseeParCours(TBaseXiOV& ABase, uint32_t ANumero)
{
    TXiCours* cours = ABase.XiCours();
    TypeCours masque;
    masque.NumeroPonderation = ANumero;
    masque.NumeroPonderationT2 = ANumero;
    return !cours->FIndexParPonderation->TrouverNumeros(masque).empty()
           || !cours->FIndexParPonderationT2->TrouverNumeros(masque).empty();
}

bool RefuseeParTable(TBaseXiOV& ABase, uint32_t ANumero)
{
    try {
        return !ABase.XiPonderation()->EstSupprimable(ANumero);
    } catch (const Exception&) {
        // An Exception from the table counts as a refusal, so a weighting that could not be
        // checked is set aside instead of being offered for deletion.
        return true;
    }
}

} // namespace

// ---- user setting

TypeFormatPonderationStr FormatParDefautDAffichagePonderations()
{
    return EtatPonderations().FormatParDefaut;
}

void DefinirFormatParDefautDAffichagePonderations(TypeFormatPonderationStr AFormat)
{
    EtatPonderations().FormatParDefaut = AFormat;
}

void ReinitialiserPonderations()
{
    // Assigning a whole new state also resets any field added to the structure later, to its
    // default initialiser.
    EtatPonderations() = TEtatPonderations{};
}

QString IndicateurApproximation()
{
    static const QString indicateur = DepuisCp1252(QByteArray(1, char(0x85)));
    return indicateur;
}

// ---- texts

void FormaterPonderation(const TypePonderation& APonderation, uint8_t AFormat, QString& AResultat)
{
    // The bound is tested before the cast, so no number outside the enumeration reaches the other
    // overload. FPReelAvecIndicateurApprox has to stay the last enumerator, or the formats after
    // it would be ignored here.
    if (AFormat > uint8_t(F::FPReelAvecIndicateurApprox))
        return;
    FormaterPonderation(APonderation, TypeFormatPonderationStr(AFormat), AResultat);
}

void FormaterPonderation(const TypePonderation& APonderation, TypeFormatPonderationStr AFormat, QString& AResultat)
{
    const uint32_t v = APonderation.Valeur;
    // Hours, whole minutes (600 tenths) and the remainder in tenths of a second: 54321 gives h =
    // 1, m = 30 and r = 321, that is 32 seconds and 1 tenth.
    const uint32_t h = v / Unite, m = (v - Unite * h) / 600, r = v - Unite * h - 600 * m;
    uint32_t numerateur = v, denominateur = Unite;
    // 36000 has no prime factors but 2, 3 and 5, so these three suffice to reach the irreducible
    // fraction: 54000/36000 becomes 3/2. A value of 0 ends as 0/1, because the loop stops once the
    // denominator is no longer divisible.
    for (uint32_t premier : {2u, 3u, 5u})
        while (numerateur % premier == 0 && denominateur % premier == 0) {
            numerateur /= premier;
            denominateur /= premier;
        }
    // Leaves r out: with FPHeureMinute, 54321 reads as 1 hour 30. FPHeureMinuteSeconde calls it
    // only when r is 0.
    const auto heures = [&]() {
        return m == 0 ? Format(Txt_(u"SupAffPonderationFormatH"), {int32_t(h)})
                      : Format(Txt_(u"SupAffPonderationFormatHM"), {int32_t(h), int32_t(m)});
    };
    switch (AFormat) {
    case F::FPDefaut: {
        TypeFormatPonderationStr f = FormatParDefautDAffichagePonderations();
        // A user setting that is itself FPDefaut would make the call below recurse without end, so
        // sixtieths of an hour replace it.
        if (f == F::FPDefaut)
            f = F::FPSoixantiemesDHeure;
        FormaterPonderation(APonderation, f, AResultat);
        return;
    }
    case F::FPValeur:
        AResultat = QString::number(v);
        return;
    case F::FPSoixantiemesDHeure:
        // Widened to 64 bits before the product, which would overflow 32 bits from 71582789 on.
        // The division truncates: 54321 gives 90.
        AResultat = QString::number(uint64_t(v) * 60 / Unite);
        return;
    case F::FPHeureMinuteSeconde:
        // Tenths bring the seconds with them even when these are 0: r = 5 shows 0 seconds and 5
        // tenths, r = 320 shows 32 seconds alone, and r = 0 shows neither.
        if (r % 10 != 0)
            AResultat = Format(Txt_(u"SupAffPonderationFormatHMSD"),
                               {int32_t(h), int32_t(m), int32_t(r / 10), int32_t(r % 10)});
        else if (r / 10 != 0)
            AResultat = Format(Txt_(u"SupAffPonderationFormatHMS"), {int32_t(h), int32_t(m), int32_t(r / 10)});
        else
            AResultat = heures();
        return;
    case F::FPHeureMinute:
        AResultat = heures();
        return;
    case F::FPFraction:
        AResultat = QString::number(v) + QLatin1Char('/') + QString::number(Unite);
        return;
    case F::FPFractionSimplifiee:
        // A whole coefficient has no bar: 72000 gives "2".
        AResultat = denominateur == 1 ? QString::number(numerateur)
                                      : QString::number(numerateur) + QLatin1Char('/') + QString::number(denominateur);
        return;
    case F::FPNumerateurSimplifie:
        AResultat = QString::number(numerateur);
        return;
    case F::FPDenominateurSimplifie:
        AResultat = QString::number(denominateur);
        return;
    case F::FPReelAvec3Decimales:
        AResultat = TexteReel(v);
        return;
    case F::FPReelAvecIndicateurApprox: {
        AResultat = TexteReel(v);
        // In thousandths, a value that three decimals show exactly has no fractional part: 54000
        // gives 1500 and no mark, while 12000 gives 333.33 and gets one. The value equals v / 36,
        // so a true remainder is at least 1/36, well above the 0.0001 tolerance.
        const double milliemes = double(v) * 1000.0 / double(Unite);
        if (milliemes - std::floor(milliemes) > 0.0001)
            AResultat += IndicateurApproximation();
        return;
    }
    }
}

QString LibellePonderationCourante(TBaseXiOV& ABase, TypeFormatPonderationStr AFormat, bool ASansDefaut)
{
    TGestionCourant<TypePonderation>* c = ABase.XiPonderation()->_Courant();
    // Number 0 means that there is no current weighting, and is answered before Contenu is read.
    if (c->Numero() == 0 || (ASansDefaut && c->Numero() == ABase.XiPonderation()->FNumeroArticleDefaut))
        return QString();
    QString t;
    FormaterPonderation(c->Contenu, AFormat, t);
    return t;
}

QString LibellePonderation(TBaseXiOV& ABase, uint32_t ANumeroPonderation, TypeFormatPonderationStr AFormat,
                           bool ASansDefaut)
{
    TypePonderation p;
    if (ANumeroPonderation == 0 || !ABase.XiPonderation()->TryGet(ANumeroPonderation, p))
        return QString();
    if (ASansDefaut && ANumeroPonderation == ABase.XiPonderation()->FNumeroArticleDefaut)
        return QString();
    QString t;
    FormaterPonderation(p, AFormat, t);
    return t;
}

void LibellePonderationCoursCourant(TBaseXiOV& ABase, bool ASansDefaut, QString& AResultat)
{
    AResultat = LibellePonderation(ABase, ABase.XiCours()->_Courant()->Contenu.NumeroPonderation,
                                   FormatParDefautDAffichagePonderations(), ASansDefaut);
}

// ---- service wrappers

bool CreerPonderation(TBaseXiOV& ABase, uint32_t AValeur)
{
    try {
        uint32_t numero = 0;
        ServicePonderationDe(ABase)->Creer(AValeur, numero);
        // The result is that of the positioning, so false can also mean that the weighting was
        // created but could not be made current.
        return ABase.XiPonderation()->_Courant()->Acceder(numero);
    } catch (...) {
        return false;
    }
}

bool ModifierValeurPonderation(TBaseXiOV& ABase, uint32_t ANumeroPonderation, uint32_t AValeur)
{
    try {
        ServicePonderationDe(ABase)->ModifierValeur(ANumeroPonderation, AValeur);
        return true;
    } catch (...) {
        return false;
    }
}

bool ModifierValeurPonderationCourante(TBaseXiOV& ABase, uint32_t AValeur)
{
    return ModifierValeurPonderation(ABase, ABase.XiPonderation()->_Courant()->Numero(), AValeur);
}

TStatut SupprimerPonderations(TBaseXiOV& ABase, const TNumerosPonderation& APonderations)
{
    if (APonderations.empty())
        return TStatut::Succes();
    const QString sansRaison = QStringLiteral("Le service des pondérations a échoué sans donner de raison.");
    // The same fallback text serves both conversions, of the call as a whole and of the result it
    // answers. The local r keeps that result alive while StatutDeResultat reads it through a plain
    // pointer.
    return StatutDeAppel(sansRaison, [&] {
        const IPtr<IResultat> r =
            ServicePonderationDe(ABase)->SupprimerTableau(APonderations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), sansRaison);
    });
}

// ---- use and deletion

bool PonderationEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroPonderation)
{
    // Number 0 is ruled out first, otherwise courses or templates that carry no weighting could
    // make it count as used.
    return ANumeroPonderation != 0
           && (UtiliseeParModele(ABase, ANumeroPonderation) || UtiliseeParCours(ABase, ANumeroPonderation));
}

bool PonderationCouranteEstUtilisee(TBaseXiOV& ABase)
{
    return PonderationEstUtilisee(ABase, ABase.XiPonderation()->_Courant()->Numero());
}

TypeMessageSuppressionPonderations MessageSuppressionPonderations(TBaseXiOV& ABase,
                                                                  const TNumerosPonderation& APonderations)
{
    TypeMessageSuppressionPonderations m;
    uint32_t parModele = 0, parCours = 0;
    bool refusee = false;
    for (uint32_t p : APonderations) {
        // The three checks all run for each weighting, because the alert on a single one names
        // each kind of use.
        const bool modele = UtiliseeParModele(ABase, p), cours = UtiliseeParCours(ABase, p), table = RefuseeParTable(ABase, p);
        if (!modele && !cours && !table) {
            m.ASupprimer.push_back(p);
            continue;
        }
        parModele += modele ? 1 : 0;
        parCours += cours ? 1 : 0;
        refusee = refusee || table;
    }
    const size_t n = APonderations.size(), d = m.ASupprimer.size();
    const QString ligne = QStringLiteral("\r\n");
    // d of the n weightings can be deleted: all of them gives a question, none an alert, some a
    // question about the rest. An empty list has d equal to n and takes this branch, with the
    // plural text.
    if (d == n) {
        m.Texte = Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                  + (d == 1 ? Txt_(u"SupAffPonderationLaPonderationSelectionnee")
                            : Txt_(u"SupAffPonderationLesPonderationsSelectionnees"));
        m.Question = true;
    } else if (d == 0) {
        // For a single weighting, a refusal by the table comes before its uses: the general text
        // is shown even if a course also refers to it.
        if (n == 1 && refusee) {
            m.Texte = Txt_(u"SupAffPonderationSuppressionImpossible") + ligne;
        } else if (n == 1) {
            m.Texte = Txt_(u"SupAffPonderationCettePonderationEstUtilisee") + QLatin1Char(' ');
            if (parModele > 0) {
                m.Texte += LoadResString(SupAffPonderation_RS_UtiliseeParModele);
                if (parCours > 0)
                    m.Texte += QLatin1Char(' ') + Txt_(u"SupConstEt") + QLatin1Char(' ');
            }
            if (parCours > 0)
                m.Texte += LoadResString(SupAffPonderation_RS_UtiliseeParCours);
            m.Texte += QLatin1Char('.');
        } else {
            m.Texte = Txt_(u"SupAffPonderationCesPonderationsSontUtilisees");
        }
        m.Titre = Txt_(u"SupConstSuppression_impossible_:4");
    } else {
        // With 5 weightings of which 2 can be deleted, k is 3 and the text says 3 out of 5. k
        // includes those that only the table refused.
        const size_t k = n - d;
        m.Texte = (k == 1 ? Txt_(u"SupAffPonderationUnePonderationSur")
                          : QString::number(k) + QLatin1Char(' ') + Txt_(u"SupAffPonderationPonderationsSur"))
                  + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ')
                  + (k == 1 ? Txt_(u"SupConstEst_utilisée_!4") : Txt_(u"SupConstSont_utilisées_!4")) + ligne
                  + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7");
        m.Question = true;
    }
    return m;
}

// ---- in-place edit

TStatut SaisirValeurPonderation(TBaseXiOV& ABase, IDialogueSaisiePonderation& ADialogue, IListePonderations& AListe,
                                bool& AAccepte, bool& ADeplace)
{
    TXiPonderation* table = ABase.XiPonderation();
    TGestionCourant<TypePonderation>* c = table->_Courant();
    // Read once before the dialog opens, so that the whole edit follows one mode.
    const bool creation = AListe.EnCreation();
    uint32_t valeur = 0;
    // In creation AAccepte starts true and only a dialog not validated turns it back to false; in
    // modification it stays false throughout.
    if (creation) {
        AAccepte = true;
    } else {
        AAccepte = false;
        if (!table->EstModifiable(c->Numero()))
            return TStatut::Echec(Txt_(u"EcrEtatModifImpossiblePonderation"));
        valeur = c->Contenu.Valeur;
    }
    // The rank must be taken before the change, since the index is ordered by value.
    const uint32_t rangAvant = c->Numero() != 0 ? table->FIndexParPONParValeur->RangDuNumero(c->Numero()) : 0;
    if (!ADialogue.Saisir(valeur)) {
        AAccepte = false;
        return TStatut::Succes();
    }
    bool reussi = false;
    if (creation) {
        reussi = CreerPonderation(ABase, valeur);
    } else {
        // ModifierValeurPonderationCourante acts on whichever row is current, so the table is
        // first put on the list's row. The comparison of ranks supposes that this is the weighting
        // that was current on entry.
        c->Acceder(AListe.NumeroLigneCourante());
        reussi = ModifierValeurPonderationCourante(ABase, valeur);
        if (reussi) {
            const uint32_t rangApres = table->FIndexParPONParValeur->RangDuNumero(c->Numero());
            // A smaller rank is higher in the list: from 4 to 2 gives true, from 2 to 4 gives
            // false, and an equal rank leaves ADeplace alone.
            if (rangApres < rangAvant)
                ADeplace = true;
            else if (rangApres > rangAvant)
                ADeplace = false;
            MettreAJourTauxOccupationRessources(ABase);
        }
    }
    if (!reussi) {
        // The other exits may leave ADeplace as it was passed in (row not modifiable, dialog not
        // validated, creation, unchanged rank), so the caller has to initialise it. The message is
        // the same for every cause, as the wrappers reduce a failure to false.
        ADeplace = false;
        return TStatut::Echec(Txt_(u"EcrEtatValeurDejaDansListe"));
    }
    return TStatut::Succes();
}

} // namespace orv
