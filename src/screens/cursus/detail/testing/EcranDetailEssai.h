#pragma once
// For tests only: what the screen tests of both curriculum detail frames share over the small
// curriculum (TBaseDetailCursusEssai): the kind's frame (TFiche) made over its scripted world
// (TMonde) with the records it shows, its list and the rows of the lines, a selection of lines as
// the list reports it, and a command of the context menu by its key.
//
//   class EcranDetailModule : public ::testing::Test,
//                             public test::TEcranDetailEssai<TFicheAffichageModule, test::TMondeDetailModuleEssai>
//   { ... };
//   Construire({algebre}, 700, 300);
//   Selectionner({Row(1)});
//   ASSERT_NE(Commande(u"EcrAffModuleEnleverLesMatieres"), nullptr);
//
// Threads: one thread, the test's.

#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/detail/EntreeMenuDetail.h"
#include "screens/cursus/detail/testing/BaseDetailCursusEssai.h"

#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orv::test {

template <class TFiche, class TMonde>
class TEcranDetailEssai : public TBaseDetailCursusEssai
{
protected:
    // The frame over these records, shown at that size (its detail not read yet).
    void Construire(std::vector<uint32_t> ASelection, int ALargeur, int AHauteur)
    {
        Monde.Selection = std::move(ASelection);
        Fiche.reset(TImplFrameAffichage::Construire<TFiche>(nullptr, Monde));
        Fiche->resize(ALargeur, AHauteur);
        Fiche->show();
    }
    TSXSkinListe& Liste() const { return *Fiche->ListeDetail(); }
    // The list's row of the line of that rank (from 1).
    int32_t Row(int32_t ARang) const { return Liste().FixedRows() + ARang - 1; }
    // The list selects these rows and tells the frame.
    void Selectionner(std::initializer_list<int32_t> ARangs)
    {
        Liste().DeselectionnerLignes();
        for (const int32_t r : ARangs)
            Liste().AjouterSelection(uint32_t(r));
        Fiche->ListeSurSelection();
    }
    // The menu's command of that key as the menu stands now; null when it offers none.
    const TEntreeMenuDetail* Commande(const char16_t* ACle)
    {
        Menu = Fiche->EntreesMenu();
        for (const TEntreeMenuDetail& e : Menu)
            if (e.Cle && QStringView(e.Cle) == QStringView(ACle))
                return &e;
        return nullptr;
    }

    TTraductionsEssai Traductions;
    TMonde Monde{*F.Base, P};
    Possede<TFiche> Fiche;
    std::vector<TEntreeMenuDetail> Menu;
};

} // namespace orv::test
