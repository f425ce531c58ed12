#pragma once
// TMondeModelesImpressionProgramme: the templates page's world over the open base: its
// print-format table and service (through TFormatsImpression, the connected user naming his
// personal format) and the folder of the templates' files; the host's part (access, boxes,
// in-place input) is THoteEcranProgramme's, made without the user's settings (the page's
// questions always asked).
//
// Threads: the user-interface thread only.
//
// Print templates and the establishment's words:
// - `CreerEcransPersonnalisation` (`app/mondes/personnalisation`, one of the application's families)
//   registers both pages over worlds of the open base; `TEtapeLibelles` (the same folder, made by
//   start-up and handed where the open base is read) runs the label step and keeps the labels the
//   customisation page's world reads: start-up applies the base's words once a base's user settings
//   are loaded, and the graphical client's actions apply them again after each stored change (the
//   menus, the display engine, the column titles and the quick buttons then take their texts again).
//   The module's texts are kept aside at the first step (`TTextesDeLangue`) and put back at the next
//   ones; while no base has customised a word the step changes nothing. The French texts that name
//   one of the four words carry its tag ("Fiche $R§enseignant"), with three kinds left untagged: the
//   grouping of courses (under a parent, a manual block, a placement preference) and the room groups
//   are other senses of "regroupement"; the unaccented "matieres" of a few menu texts matches no
//   key; the customisation page's two examples show the default word as it stands. Right after
//   start-up loads the language, `PreparerTextesDeLangue` keeps the module's texts and the words'
//   keys aside and removes the tags in place, before the main window takes a text. It loads nothing
//   again and tells no language change, so nothing already built is rebuilt; the label step at base
//   opening starts again from the texts kept aside, with their tags.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/modelesimpression/MondeModelesImpression.h"

#include <memory>

namespace orv {

class TBaseXiOV;

class TMondeModelesImpressionProgramme : public THoteEcranProgramme<IMondeModelesImpression>
{
public:
    // The base outlives the world.
    explicit TMondeModelesImpressionProgramme(TBaseXiOV& ABase);
    ~TMondeModelesImpressionProgramme() override;

    TXiFormatImpression& TableFormats() override;
    TFormatsImpression& Formats() override { return *FFormats; }
    QString DossierModeles() override;

private:
    TBaseXiOV& FBase;
    Possede<TFormatsImpression> FFormats;
};

} // namespace orv
