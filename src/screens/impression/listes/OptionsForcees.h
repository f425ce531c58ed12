#pragma once
// TOptionsForcees: the option flags of a list print forced on for one run (one list per resource
// and one list per page when the target makes one document per resource), given their saved
// values back when the run ends, whether it ends by a launched print, a refused one or an
// exception.
//
//   TOptionsForcees forcees({&FUneListeParDiplome, &FUneListeParPage}, UnDocParRessource());
//   RemplirTable();   // the flags are on here, as the user left them again afterwards
//
// Threads: the user-interface thread only.

#include <initializer_list>
#include <utility>
#include <vector>

namespace orv {

class TOptionsForcees
{
public:
    TOptionsForcees(std::initializer_list<bool*> AOptions, bool AForcer)
    {
        for (bool* option : AOptions)
        {
            FSauvees.emplace_back(option, *option);
            if (AForcer)
                *option = true;
        }
    }
    ~TOptionsForcees()
    {
        for (auto& [option, valeur] : FSauvees)
            *option = valeur;
    }
    TOptionsForcees(const TOptionsForcees&) = delete;
    TOptionsForcees& operator=(const TOptionsForcees&) = delete;

private:
    std::vector<std::pair<bool*, bool>> FSauvees;
};

} // namespace orv
