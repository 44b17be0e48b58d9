#pragma once

// The reminder that a new version is out: the native alert with "Later" and "Update", where
// "Update" opens the app's page in the iOS App Store.
class GetNewVersion {
public:
    static void RemindUpdate();
};
