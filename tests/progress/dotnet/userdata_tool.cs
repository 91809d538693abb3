// A real .NET peer for the progress file. "write FOLDER" writes fixture files with BinaryFormatter;
// "read FILE" reads a file written by the game and prints one line per theme, sorted by name.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class UserData {
    public Dictionary<string, int[]> unlockedLevels = new Dictionary<string, int[]>();
}

// Accepts whatever library and class names the game records for its own class.
sealed class AnyNameBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        if (typeName == "UserData" || typeName.EndsWith(".UserData")) return typeof(UserData);
        return Type.GetType(typeName + ", " + assemblyName) ?? Type.GetType(typeName);
    }
}

static class Tool {
    static void Write(string path, object graph) {
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, graph);
    }

    static UserData WithLevels(params object[] themesAndEntries) {
        var data = new UserData();
        for (int i = 0; i < themesAndEntries.Length; i += 2) {
            data.unlockedLevels[(string)themesAndEntries[i]] = (int[])themesAndEntries[i + 1];
        }
        return data;
    }

    static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") {
            string dir = args[1];
            Write(Path.Combine(dir, "empty.dat"), new UserData());
            var cleared = WithLevels("Beach", new int[9]);
            cleared.unlockedLevels.Clear();
            Write(Path.Combine(dir, "cleared.dat"), cleared);
            Write(Path.Combine(dir, "beach_level1.dat"), WithLevels("Beach", new[] {1, 0, 0, 0, 0, 0, 0, 0, 0}));
            Write(Path.Combine(dir, "seven_themes.dat"), WithLevels(
                "KidsRoom", new[] {1, 1, 1, 1, 1, 1, 1, 1, 1},
                "Beach", new[] {1, 0, 1, 0, 0, 0, 0, 0, 0},
                "Yard", new[] {0, 0, 0, 0, 0, 0, 0, 0, 1},
                "Streets", new[] {1, 1, 0, 0, 0, 0, 0, 0, 0},
                "Home", new[] {0, 0, 0, 0, 0, 0, 0, 0, 0},
                "Farm", new[] {1, 0, 0, 0, 0, 0, 0, 0, 0},
                "Park", new[] {0, 1, 0, 1, 0, 1, 0, 1, 0}));
            // One int array shared by two themes: the second pair refers back to the first array.
            var shared = new[] {1, 1, 0, 0, 0, 0, 0, 0, 0};
            Write(Path.Combine(dir, "shared_array.dat"), WithLevels("Farm", shared, "Park", shared));
            // Another root type: a plain string.
            Write(Path.Combine(dir, "other_root.dat"), "not a progress record");
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            using (var file = File.OpenRead(args[1])) {
                var formatter = new BinaryFormatter { Binder = new AnyNameBinder() };
                var data = (UserData)formatter.Deserialize(file);
                Console.WriteLine("themes " + data.unlockedLevels.Count);
                foreach (var pair in data.unlockedLevels.OrderBy(p => p.Key, StringComparer.Ordinal)) {
                    Console.WriteLine(pair.Key + " " + string.Join(",", pair.Value));
                }
            }
            return 0;
        }
        Console.Error.WriteLine("usage: userdata_tool write FOLDER | read FILE");
        return 2;
    }
}
