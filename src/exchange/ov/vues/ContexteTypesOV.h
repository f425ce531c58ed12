#pragma once
// What decides which kinds of data the import and export dialogs offer, handed to the timetable
// views by the dialog's world (or a scheduled run): the base the kinds read and change, whether
// modules and cursus are active, whether the base is managed by students, whether the program is
// the Italian version, and whether the connected user administers the server profile the
// program works under (the users kind).
//
//   TContexteTypesOV contexte = TContexteTypesOV::DepuisBase(base, versionItalienne, administre);
//   Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(contexte, false);

namespace orv {

class TBaseXiOV;

// The display the user is on, as the kinds that export what a display shows read it: each casts
// it to the view it reads of its own display.
struct IAffichageCourantOV
{
    virtual ~IAffichageCourantOV() = default;
};

struct TContexteTypesOV
{
    // Handed to each kind made (not owned); none for a view that only lists the kinds.
    TBaseXiOV* Base = nullptr;
    bool ModulesEtCursusActives = false;
    bool GestionParEleves = false;
    bool VersionItalienne = false;
    bool AdministreProfilServeur = false;
    // The display the user is on (not owned; it outlives the views); none elsewhere, for a
    // scheduled run or a view that only lists the kinds.
    IAffichageCourantOV* Affichage = nullptr;

    // The flags of the base's configuration.
    static TContexteTypesOV DepuisBase(TBaseXiOV& ABase, bool AVersionItalienne, bool AAdministreProfilServeur);
};

} // namespace orv
