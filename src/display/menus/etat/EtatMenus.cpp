/*
 * Computes the state of the menu items as plain data: a pass turns a gathered context into entries
 * found by name. CalculerDrapeauxContexte has to run first, because CalculerEtatMenus reads
 * BaseOuverte to decide whether the Edit, State and Placement routines run. The routines share one
 * TEtatMenus, so a later write to the same name and field replaces an earlier one. Writers go
 * through operator[], which adds a missing entry, while readers go through Chercher, which adds
 * none.
 */
#include "display/menus/etat/EtatMenus.h"

#include "display/menus/etat/ContexteEtatMenus.h"

#include <string_view>

namespace orv {

namespace {

bool MemeNom(const char16_t* A, const char16_t* B)
{
    // Equal pointers spare the character comparison; otherwise both names are read up to their
    // terminating zero, so neither may be null.
    return A == B || std::u16string_view(A) == std::u16string_view(B);
}

uint32_t EmpreinteNom(const char16_t* ANom)
{
    uint32_t h = 2166136261u;
    for (const char16_t* c = ANom; *c != 0; ++c)
        h = (h ^ uint32_t(*c)) * 16777619u;
    return h;
}

} // namespace

TEtatItemMenu& TEtatMenus::operator[](const char16_t* ANom)
{
    // Most items are spoken of a few times in a row: look from the end.
    const uint32_t empreinte = EmpreinteNom(ANom);
    // The index is tested before it is decremented, so the scan ends at 0 and an empty vector
    // skips it.
    for (size_t i = FItems.size(); i-- > 0;)
        if (FItems[i].Empreinte == empreinte && MemeNom(FItems[i].Nom, ANom))
            return FItems[i];
    // Growing the vector can move the entries, so a reference from an earlier call must not be
    // kept across this one. Only the name's pointer is stored: the text must outlive the entry.
    TEtatItemMenu& item = FItems.emplace_back();
    item.Nom = ANom;
    item.Empreinte = empreinte;
    return item;
}

const TEtatItemMenu* TEtatMenus::Chercher(const char16_t* ANom) const
{
    const uint32_t empreinte = EmpreinteNom(ANom);
    for (const TEtatItemMenu& i : FItems)
        if (i.Empreinte == empreinte && MemeNom(i.Nom, ANom))
            return &i;
    return nullptr;
}

void TEtatMenus::Etat(const char16_t* ANom, bool AVisible, bool AActif)
{
    TEtatItemMenu& i = (*this)[ANom];
    i.Visible = AVisible;
    i.Actif = AActif;
}

void TEtatMenus::Cle(const char16_t* ANom, const char16_t* ACle)
{
    TEtatItemMenu& i = (*this)[ANom];
    i.Texte = TypeTexteEtat::Cle;
    i.Libelle = ACle;
}

void TEtatMenus::Litteral(const char16_t* ANom, const char16_t* ATexte)
{
    TEtatItemMenu& i = (*this)[ANom];
    i.Texte = TypeTexteEtat::Litteral;
    i.Libelle = ATexte;
}

void TEtatMenus::Image(const char16_t* ANom, int8_t AImage, int8_t AInactive)
{
    TEtatItemMenu& i = (*this)[ANom];
    // Reads Actif as it stands now, so set it before the picture. An untouched -1 counts as
    // enabled: only 0 selects AInactive.
    i.Image = i.Actif == 0 ? AInactive : AImage;
}

bool TEtatMenus::EstVisible(const char16_t* ANom, bool AParDefaut) const
{
    const TEtatItemMenu* i = Chercher(ANom);
    return i && i->Visible >= 0 ? i->Visible == 1 : AParDefaut;
}

bool TEtatMenus::EstActif(const char16_t* ANom, bool AParDefaut) const
{
    const TEtatItemMenu* i = Chercher(ANom);
    return i && i->Actif >= 0 ? i->Actif == 1 : AParDefaut;
}

void CalculerDrapeauxContexte(TContexteEtatMenus& C)
{
    using G = TypeGenreListe;
    C.BaseOuverte = C.BaseEnregistree && C.BaseChargee && C.Fiche.Existe;
    if (!C.BaseOuverte) {
        C.ContexteCours = C.ContexteRessource = C.ContexteEleve = false;
        C.FicheCoursActive = C.SelectionCourante = false;
        // Stays true outside the classes' list, even with no base, since only that list asks the
        // question.
        C.ClasseProprementDite = C.Genre != G::GL_Classe;
        return;
    }
    C.ContexteCours = C.Genre == G::GL_Cours || (C.Genre == G::GL_Aucune && C.D2 == u"PLANNINGRESSNG");
    C.ContexteRessource = !C.AffichageServicesActif && (C.Genre == G::GL_Professeur || C.Genre == G::GL_Classe ||
                                                        C.Genre == G::GL_Groupe || C.Genre == G::GL_Salle);
    C.ContexteEleve = !C.AffichageServicesActif && C.Genre == G::GL_Eleve;
    C.FicheCoursActive = C.Fiche.ContientCoursBase && !C.SelectionPartielle;
    C.SelectionCourante = C.Selection(C.Genre);
    C.ClasseProprementDite = C.Genre != G::GL_Classe || C.ClasseSelectionnee;
}

TEtatMenus CalculerEtatMenus(const TContexteEtatMenus& C)
{
    TEtatMenus etat;
    // The File menu in both modes, then the menus of an open base, then WEB.
    CalculerEtatMenuFichier(C, etat);
    if (C.BaseOuverte) {
        CalculerEtatMenuEditer(C, etat);
        CalculerEtatMenuEtat(C, etat);
        CalculerEtatMenuPlacement(C, etat);
    }
    CalculerEtatMenuWeb(C, etat);
    etat.Actif(u"FichierDebut", true);
    etat.Actif(u"MenuAssistanceDebut", true);
    CalculerEtatMenuExtraire(C, etat);
    CalculerEtatMenuAssistance(C, etat);
    return etat;
}

} // namespace orv
