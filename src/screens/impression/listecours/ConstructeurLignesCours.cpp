/*
 * Turns one course into printed lines. AjouterCours works out the course's weeks, cuts the
 * processing weeks into blocks, and for each block loads a filler with the names met over it
 * before handing the line count, the frame code and the filler to the page layout. The filler then
 * writes a line's family marks, period and resources by line index, and asks IDetailsLignesCours
 * for what belongs to the course as a whole. The small state tests (EstDate, EstMobileNonPlace)
 * are shared by both sides, so that lines counted and lines filled agree.
 */
#include "screens/impression/listecours/ConstructeurLignesCours.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listecours/BlocsCours.h"
#include "screens/impression/listecours/MiseEnPageBlocCours.h"

namespace orv {

namespace {

// A resource's names met over the block's weeks, in the course's order.
std::vector<QString> NomsSur(const std::vector<TypeRessourceLigneCours>& ARessources, const TypeDomaine& ASemaines)
{
    std::vector<QString> r;
    // Repeated names are kept, each taking its own line, unlike the rooms below.
    for (const TypeRessourceLigneCours& res : ARessources)
        if (!(res.Semaines & ASemaines).EstVide())
            r.push_back(res.Nom);
    return r;
}

// The rooms met over the weeks, neighbouring repeats gathered with their count.
std::vector<QString> SallesSur(const std::vector<TypeRessourceLigneCours>& ASalles, const TypeDomaine& ASemaines)
{
    std::vector<const TypeRessourceLigneCours*> rencontrees;
    std::vector<uint32_t> numeros;
    for (const TypeRessourceLigneCours& s : ASalles) {
        if ((s.Semaines & ASemaines).EstVide())
            continue;
        rencontrees.push_back(&s);
        numeros.push_back(s.Numero);
    }
    std::vector<QString> r;
    // Here i is the position of a group's first room, moved on by the group's count: numbers 5, 5,
    // 8 make groups of 2 and 1, read at positions 0 and 2. This holds only while the groups follow
    // the list's order and cover every number.
    size_t i = 0;
    for (const TypeRessourceComptee& c : GrouperRessourcesRepetees(numeros)) {
        r.push_back(LibelleSalleComptee(rencontrees[i]->Nom, c.Nombre));
        i += size_t(c.Nombre);
    }
    return r;
}

QString Nieme(const std::vector<QString>& ANoms, int32_t AIndice)
{
    return AIndice >= 1 && size_t(AIndice) <= ANoms.size() ? ANoms[size_t(AIndice - 1)] : QString();
}

// Describes one block at a time through its public fields, which AjouterCours resets before each
// block. The pointers are not owned and refer to that call's arguments and settings, so the object
// must not outlive the call.
class TRemplisseurLignesCours : public IRemplisseurBlocCours
{
public:
    const TypeCoursLignesImpression* Cours = nullptr;
    IDetailsLignesCours* Details = nullptr;
    const TypeReglagesLignesCours* Reglages = nullptr;
    std::vector<QString> Profs, Classes, Salles;
    TypeDomaine Semaines;
    bool PremierBloc = true;
    bool DernierBloc = true;
    bool PeriodesParSeance = false;

    void RemplirPremiereLigne(TypeImpressionCours& ALigne, int32_t AIndice) override
    {
        // Reads the frame already set on the line: the details go on a single or an opening block,
        // not on the middle and last ones.
        const bool details = ALigne.TraitCours == CadreFerme || ALigne.TraitCours == CadreOuvertEnBas;
        if (details)
            Details->RemplirDetails(ALigne, PremierBloc);
        // Comes after the details because it overwrites every column's font colour; the parent's
        // italic is only added to the styles already there.
        Famille(ALigne);
        if (Cours->AvecPeriode)
            ALigne.ParLigne.Periode = TextePeriode(AIndice);
        Ressources(ALigne, AIndice);
    }
    void RemplirLigneSuivante(TypeImpressionCours& ALigne, int32_t AIndice) override
    {
        Famille(ALigne);
        // Must accept the same courses as the count of semainesSeances in AjouterCours, or lines
        // reserved for sessions would stay without a period.
        if (PeriodesParSeance && Cours->Famille != TypeFamilleLigneCours::Pere
            && TConstructeurLignesCours::EstDate(*Cours) && !TConstructeurLignesCours::EstMobileNonPlace(*Cours))
            ALigne.ParLigne.Periode = TextePeriode(AIndice);
        Ressources(ALigne, AIndice);
    }

private:
    void Famille(TypeImpressionCours& ALigne) const
    {
        ALigne.TabColFontCouleur.fill(Details->CouleurEtat());
        switch (Cours->Famille) {
        case TypeFamilleLigneCours::Pere:
            ALigne.Cours = TypeFamilleLigneCours::Pere;
            for (uint8_t& s : ALigne.TabColFontStyle)
                s = uint8_t(s | StyleItalique);
            break;
        case TypeFamilleLigneCours::Fils:
        case TypeFamilleLigneCours::DernierFils:
            // Only the last block of the last child closes the family: over three blocks it is
            // marked Fils, Fils, DernierFils.
            ALigne.Cours = Cours->DernierFils && DernierBloc ? TypeFamilleLigneCours::DernierFils
                                                             : TypeFamilleLigneCours::Fils;
            break;
        case TypeFamilleLigneCours::Simple:
            break;
        }
    }
    void Ressources(TypeImpressionCours& ALigne, int32_t AIndice) const
    {
        ALigne.ParLigne.Prof = Nieme(Profs, AIndice);
        ALigne.ParLigne.Classe = Nieme(Classes, AIndice);
        ALigne.ParLigne.Salle = Nieme(Salles, AIndice);
    }
    QString TextePeriode(int32_t AIndice) const
    {
        const auto& c = *Cours;
        const bool datee = TConstructeurLignesCours::EstDate(c);
        const bool parPeriode = Reglages->Options.AvecCoursParPeriode;
        const std::vector<uint32_t> semaines = Semaines.EnTableau();
        // True when the block has a week for this line; by period, where only the first line asks,
        // it means the block has weeks at all.
        const bool assez = AIndice >= 1 && size_t(AIndice) <= semaines.size();
        if (parPeriode) {
            if (!assez)
                return {};
            return datee ? Details->TexteDebut(Semaines) : TConstructeurLignesCours::TexteSeancesMobiles(c);
        }
        if (PeriodesParSeance) {
            if (c.Famille == TypeFamilleLigneCours::Pere)
                return Details->TexteDebut(Semaines);
            if (!datee)
                return TConstructeurLignesCours::TexteSeancesMobiles(c);
            if (!assez)
                return {};
            const uint32_t w = semaines[size_t(AIndice - 1)];
            if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose) {
                TypeDomaine une;
                une.Ajouter(w);
                return Details->TexteDebut(une);
            }
            return Details->TexteDateSemaine(w);
        }
        // Reached when neither detailed mode is on: one text covers the whole block.
        return TConstructeurLignesCours::EstMobileNonPlace(c) ? TConstructeurLignesCours::TexteSeancesMobiles(c)
                                                             : Details->TexteDebut(Semaines);
    }
};

} // namespace

TypeDomaine TConstructeurLignesCours::SemainesDuCours(const TypeCoursLignesImpression& ACours)
{
    // An imposed or placed course counts the weeks it occupies, any other those it could take.
    const bool place = ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
    return (place ? ACours.SemainesPlacees : ACours.SemainesPotentielles) & DomainePlein;
}

bool TConstructeurLignesCours::EstMobileNonPlace(const TypeCoursLignesImpression& ACours)
{
    return ACours.Etat != TypeEtatCours::Impose && ACours.Etat != TypeEtatCours::Pose && ACours.Mobile;
}

bool TConstructeurLignesCours::EstDate(const TypeCoursLignesImpression& ACours)
{
    // A course still to place counts as dated only if it can neither be split nor moved. Other
    // unplaced states, such as EnEchec, are not dated and print a session count in the detailed
    // modes.
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose
           || (ACours.Etat == TypeEtatCours::APoser && !ACours.Fractionnable && !ACours.Mobile);
}

QString TConstructeurLignesCours::TexteSeancesMobiles(const TypeCoursLignesImpression& ACours)
{
    // Counts the weeks of the whole course, not of the block; 0 and 1 take the singular.
    const uint32_t n = SemainesDuCours(ACours).NombreSemaines();
    const QString texte = n < 2 ? TxtOuDefaut(u"EcrImpEnseignantCoursSeanceMobile", QStringLiteral("séance mobile"))
                                : TxtOuDefaut(u"EcrImpEnseignantCoursSeancesMobiles", QStringLiteral("séances mobiles"));
    return QString::number(n) + QLatin1Char(' ') + texte;
}

void TConstructeurLignesCours::AjouterCours(const TypeCoursLignesImpression& ACours, IDetailsLignesCours& ADetails)
{
    const TOptionsImpCoursListe& o = FReglages.Options;
    const TypeDomaine traitement = FReglages.SemainesTraitement & DomainePlein;
    const TypeDomaine semainesCours = SemainesDuCours(ACours);
    // Parents and unplaced mobile courses are never cut up: they keep one block over all the
    // processing weeks.
    const bool detaille = (o.AvecCoursParPeriode || o.AvecCoursParSeance) && !traitement.EstVide()
                          && ACours.Famille != TypeFamilleLigneCours::Pere && !EstMobileNonPlace(ACours);

    // A resource's presence: its relation's weeks within the course's weeks.
    std::vector<TypeDomaine> presences;
    // Resources of a column that is not printed are left out, so they have no part in cutting the
    // blocks.
    auto noter = [&](bool AImprimee, const std::vector<TypeRessourceLigneCours>& ARessources) {
        if (!AImprimee)
            return;
        for (const TypeRessourceLigneCours& r : ARessources)
            presences.push_back(r.Semaines & semainesCours);
    };
    noter(ACours.AvecProfs, ACours.Profs);
    noter(ACours.AvecClasses, ACours.Classes);
    noter(ACours.AvecSalles, ACours.Salles);

    std::vector<TypeDomaine> blocs;
    if (!detaille)
        blocs.push_back(traitement);
    else if (o.AvecCoursParPeriode)
        blocs = BlocsParPeriode(traitement, semainesCours, presences);
    else
        blocs = BlocsParSeance(traitement, presences);
    // Guarantees at least one block, so a course whose cutting gives nothing is still laid out.
    if (blocs.empty())
        blocs.push_back(traitement);

    TRemplisseurLignesCours remplisseur;
    remplisseur.Cours = &ACours;
    remplisseur.Details = &ADetails;
    remplisseur.Reglages = &FReglages;
    // With both options on, the blocks and the period text follow the by-period rules, which are
    // tested first.
    remplisseur.PeriodesParSeance = o.AvecCoursParSeance && ACours.AvecPeriode;
    TMiseEnPageBlocCours mise(FTable, {FReglages.LignesParPage, o.AvecRedondance, o.AvecCoursParPeriode || o.AvecCoursParSeance});
    const int32_t nombre = int32_t(blocs.size());
    for (int32_t b = 0; b < nombre; ++b) {
        const TypeDomaine& semaines = blocs[size_t(b)];
        remplisseur.Semaines = semaines;
        remplisseur.PremierBloc = b == 0;
        remplisseur.DernierBloc = b == nombre - 1;
        remplisseur.Profs = ACours.AvecProfs ? NomsSur(ACours.Profs, semaines) : std::vector<QString>{};
        remplisseur.Classes = ACours.AvecClasses ? NomsSur(ACours.Classes, semaines) : std::vector<QString>{};
        remplisseur.Salles = ACours.AvecSalles ? SallesSur(ACours.Salles, semaines) : std::vector<QString>{};
        // Stays 0 unless each session prints its own period, so that weeks then ask for no lines.
        int32_t semainesSeances = 0;
        if (remplisseur.PeriodesParSeance && ACours.Famille != TypeFamilleLigneCours::Pere && EstDate(ACours))
            semainesSeances = int32_t(semaines.NombreSemaines());
        const int32_t lignes = NombreLignesBloc(int32_t(remplisseur.Profs.size()), int32_t(remplisseur.Classes.size()),
                                                int32_t(remplisseur.Salles.size()), semainesSeances);
        // The filler must be fully loaded for this block by now, since its lists also gave the
        // line count.
        mise.Ajouter(lignes, CodeCadreBloc(b, nombre), remplisseur);
    }
}

} // namespace orv
