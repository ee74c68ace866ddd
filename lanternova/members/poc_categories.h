#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/user_list.h"

// The names of the twenty categories. POCs refer to them by their places.
class CDefinePOCCategories : public FormDialog {
public:
    CDefinePOCCategories();

private:
    bool Save() override;

    decltype(USER_LIST::pocCategories) names = UserList.pocCategories;
};
